#pragma once

// What the program settings file holds after every setting was given a value
// of its own (program_settings_golden_test.cpp), with plain line ends, in
// three parts: with program-wide settings ("Ukládat část nastavení" 0) the
// file is all three; with per-document settings (1) the column layout is left
// out.

#include <string_view>

// Up to the entry defaults, as written with program-wide settings.
inline constexpr std::string_view kSettingsFileHead = R"([Program]
Top=42
Left=31
Width=1001
Height=702
Status=1

[Nastavení]
Poslední soubory=7
Základ daně=1
DPH=0
Automatické ukládání( počet minut )=77
Automatické ukládání=Aktivováno
Zavírání programu na ESC=Zrušeno
Spuštění programu po startu Windows=Aktivováno
Asociace souborů ( .ucet )=Aktivováno
Uložení s heslem=Aktivováno
Ukládat soubory=2
Ukládat část nastavení=0
Počet položek =7
Stav uložení souboru=NE
Rozepisovat záznamy=Zrušeno
Vyplňovat automaticky=Zrušeno

[Nápověda]
Html Help=0
Win Help=1

[Okno - Náhled]
První spuštění=Ne

[Vzhled]
Ikony=2

[Poslední soubory]
24=soubor 1.ucet
25=soubor 2.ucet
26=soubor 3.ucet
27=soubor 4.ucet
28=soubor 5.ucet
29=soubor 6.ucet
30=soubor 7.ucet
31=soubor 8.ucet
32=soubor 9.ucet
33=soubor 10.ucet

[Zobrazení]
Poslední soubor 1=0
Poslední soubor 2=1
Poslední soubor 3=0
Poslední soubor 4=0
Poslední soubor 5=1
Poslední soubor 6=0
Poslední soubor 7=0
Poslední soubor 8=1
Poslední soubor 9=0
Poslední soubor 10=0
panel ( Standardní )=0
panel ( Formát )=1
Stavový řádek=0
panel ( Informace )=1
Názvy tlačítek=0
Názvy tlačítek+klávesové zkratky=1
Velká písmena=1
Uvítací obrazovka=Zrušeno
Ikonky v menu=Zrušeno
Celé jméno souboru=Aktivováno
Nastavení DPH=Zrušeno

[Nevyplňovat]
1=1
2=2
3=N
4=Z
5=v1
6=v2
7=v3
8=v4
9=v5
10=v6
11=v7
12=v8
13=v9
14=v10
15=v11
16=v12
17=v13
18=v14
19=v15
20=v16
21=v17
22=v18
23=v19

)";

// The column titles, widths, colours and sorts.
inline constexpr std::string_view kSettingsFileColumnLayout = R"([Názvy]
1=Název label7
2=Název label8
3=Název label10
4=Název label11
5=Název label12
6=Název label16
7=Název label17
8=Název label18
9=Název label19
10=Název label20
11=Název n1
12=Název n2
13=Název n3
14=Název n4
15=Název p1
16=Název p2
17=Název p3
18=Název p4
19=Název p5
20=Název p6
21=Název p7
22=Název p8
23=Název p9
24=Název p10
25=Název p11
26=Název p12
27=Název p13
28=Název p14
29=Název p15
30=Název p16
31=Název p17
32=Název p18
33=Název p19
34=Název p20
35=Název p21
36=Název p22
37=Název p23

[Šířka]
1=101
2=102
3=103
4=104
5=105
6=106
7=107
8=108
9=109
10=110
11=111
12=112
13=113
14=114
15=115
16=116
17=117
18=118
19=44
20=120
21=121
22=122
23=123
24=124
25=125
26=126
27=127
28=128
29=129
30=130
31=131
32=132
33=133
34=134
35=135
36=136
37=137
38=138
39=139
40=140
41=101
42=102
43=103
44=104
45=105
46=106
47=107
48=108
49=109
50=110
51=111
52=112
53=113
54=114
55=115
56=116
57=117
58=118
59=119
60=120
61=121
62=122
63=123
64=124
65=125
66=126
67=127
68=128
69=129
70=130
71=131
72=132
73=133
74=134
75=135
76=136
77=137
78=138
79=139
80=140
81=141
82=142
83=143
84=144
85=145
86=146
87=147
88=148
89=149
90=150
91=151
92=152
93=153
94=154
95=155
96=156
97=157
98=158
99=159
100=160
101=161
102=162
103=163
104=164
105=165
106=166
107=167
108=168
109=169
110=170
111=171
112=172
113=173
114=174
115=175
116=176
117=177
118=178
119=179
120=180
121=181
122=182
123=183
124=141
125=142

[Barva]
Aktuálního záznamu=66051
Stavového řádku=131844
Pozadí=197637
Pozadí titulku=263430
Pozadí názvů sloupců=329223
Pozadí panelu ( Informace )=395016
Písma=460809
Písma titulku=526602
Písma názvů sloupců=592395
Písma panelu ( Informace )=658188

[Seřazení]
1a=14
1b=1
2a=12
2b=0
3a=18
3b=1
4a=17
4b=1

)";

// The tool bar flags and the firm data.
inline constexpr std::string_view kSettingsFileTail = R"([1]
Zobrazení ikon=1

[2]
Zobrazení ikon=1

[3]
Zobrazení ikon=0

[4]
Zobrazení ikon=1

[5]
Zobrazení ikon=1

[6]
Zobrazení ikon=0

[7]
Zobrazení ikon=1

[8]
Zobrazení ikon=1

[9]
Zobrazení ikon=0

[10]
Zobrazení ikon=1

[11]
Zobrazení ikon=1

[12]
Zobrazení ikon=0

[13]
Zobrazení ikon=1

[14]
Zobrazení ikon=1

[15]
Zobrazení ikon=0

[16]
Zobrazení ikon=1

[17]
Zobrazení ikon=1

[18]
Zobrazení ikon=0

[19]
Zobrazení ikon=1

[20]
Zobrazení ikon=1

[21]
Zobrazení ikon=0

[22]
Zobrazení ikon=1

[23]
Zobrazení ikon=1

[24]
Zobrazení ikon=0

[25]
Zobrazení ikon=1

[26]
Zobrazení ikon=1

[27]
Zobrazení ikon=0

[28]
Zobrazení ikon=1

[29]
Zobrazení ikon=1

[30]
Zobrazení ikon=0

[31]
Zobrazení ikon=1

[32]
Zobrazení ikon=1

[33]
Zobrazení ikon=0

[34]
Zobrazení ikon=1

[35]
Zobrazení ikon=1

[36]
Zobrazení ikon=0

[37]
Zobrazení ikon=1

[38]
Zobrazení ikon=1

[39]
Zobrazení ikon=0

[40]
Zobrazení ikon=1

[41]
Zobrazení ikon=1

[42]
Zobrazení ikon=0

[43]
Zobrazení ikon=1

[44]
Zobrazení ikon=1

[45]
Zobrazení ikon=0

[46]
Zobrazení ikon=1

[47]
Zobrazení ikon=1

[48]
Zobrazení ikon=0

[49]
Zobrazení ikon=1

[50]
Zobrazení ikon=1

[Nastavení informací]
NÁZEV=Jan Novák – truhlářství
ADRESA=Dlouhá 5
MĚSTO=Žďár nad Sázavou
PSČ 1=5
PSČ 2=6
PSČ 3=7
PSČ 4=8
PSŠ 5=9
IČO=12345678
DIČ=CZ12345678

[Styl písma]
Tučné=0
Kurzíva=0
podtržené=0

[Zarovnání textu]
Vlevo=0
Na střed=1
Vpravo=0

[Písmo]
Název=MS Sans Serif
)";
