/*
 * Checks composeWindowTitle, which turns the VAT switch, the VAT text and two option labels into a
 * new VAT text and window title. A switch of "1" or "0" gives the non-payer or payer text whatever
 * text came in, and any other switch keeps the incoming text. The VAT label decides whether the
 * bracketed VAT part appears, the other label chooses the short file name or the full path, and a
 * label of any other value leaves the incoming title unchanged.
 */
#include "main/window_title.h"

#include <gtest/gtest.h>

namespace kvelbor {
namespace {

TEST(WindowTitle, TheTwoOptionsChooseTheVatModeAndTheNameOrPath) {
  struct Case {
    const char* ndph;
    const char* ndphtext;
    const char* tndphlabel;
    const char* cjslabel;
    const char* expectedVat;
    const char* expectedTitle;
  };
  const Case cases[] = {
      // The values the window starts with.
      {"1", "ndphtext", "Aktivováno", "Zrušeno", "Neplátci DPH", "Kvelbor [ Neplátci DPH ] - Nový.ucet"},
      {"0", "Neplátci DPH", "Aktivováno", "Zrušeno", "Plátci DPH", "Kvelbor [ Plátci DPH ] - Nový.ucet"},
      {"0", "ndphtext", "Aktivováno", "Aktivováno", "Plátci DPH", "Kvelbor [ Plátci DPH ] - /data/Nový.ucet"},
      {"1", "ndphtext", "Zrušeno", "Aktivováno", "Neplátci DPH", "Kvelbor - /data/Nový.ucet"},
      {"0", "ndphtext", "Zrušeno", "Zrušeno", "Plátci DPH", "Kvelbor - Nový.ucet"},
      // An unknown VAT switch keeps the VAT text.
      {"2", "Plátci DPH", "Aktivováno", "Zrušeno", "Plátci DPH", "Kvelbor [ Plátci DPH ] - Nový.ucet"},
      // Unknown option values keep the last title, the VAT text still follows the switch.
      {"0", "Neplátci DPH", "ANO", "Zrušeno", "Plátci DPH", "Kvelbor [ Neplátci DPH ] - Bez názvu"},
      {"1", "Plátci DPH", "Aktivováno", "", "Neplátci DPH", "Kvelbor [ Neplátci DPH ] - Bez názvu"},
  };
  // Every case shares the file names and the starting title, so only the switch and the two labels
  // differ between them.
  for (const Case& k : cases) {
    const WindowTitle t = composeWindowTitle({.ndph = k.ndph,
                                              .ndphtext = k.ndphtext,
                                              .tndphlabel = k.tndphlabel,
                                              .cjslabel = k.cjslabel,
                                              .zcesta = "Nový.ucet",
                                              .ccesta = "/data/Nový.ucet",
                                              .titulek = "Kvelbor [ Neplátci DPH ] - Bez názvu"});
    // The streamed inputs name the failing case in the test output.
    EXPECT_EQ(t.ndphtext, k.expectedVat) << k.ndph << " " << k.tndphlabel << " " << k.cjslabel;
    EXPECT_EQ(t.titulek, k.expectedTitle) << k.ndph << " " << k.tndphlabel << " " << k.cjslabel;
  }
}

TEST(WindowTitle, SavingUnderANewNameReplacesTheEndOfTheTitle) {
  // Both labels hold known values, so the empty starting title is replaced on every call below.
  WindowTitleInput in{.ndph = "1", .ndphtext = "ndphtext", .tndphlabel = "Aktivováno", .cjslabel = "Zrušeno",
                      .zcesta = "Nový.ucet", .ccesta = "/home/jana/Nový.ucet", .titulek = ""};
  EXPECT_EQ(composeWindowTitle(in).titulek, "Kvelbor [ Neplátci DPH ] - Nový.ucet");
  // Only the file name changes: with the path label off the title ends in the new short name, its
  // space included.
  in.zcesta = "firma 2005.ucet";
  in.ccesta = "/home/jana/účty/firma 2005.ucet";
  EXPECT_EQ(composeWindowTitle(in).titulek, "Kvelbor [ Neplátci DPH ] - firma 2005.ucet");
  // Turning the path label on moves the end of the title to the full path, folders with accented
  // names included.
  in.cjslabel = "Aktivováno";
  EXPECT_EQ(composeWindowTitle(in).titulek, "Kvelbor [ Neplátci DPH ] - /home/jana/účty/firma 2005.ucet");
}

}  // namespace
}  // namespace kvelbor
