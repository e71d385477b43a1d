#pragma once

#include <QPointF>
#include <QRectF>

#include "platform/bands/report_pages.h"

class QPainter;

namespace kvelbor::desktop {

// Paints a generated report page: white paper with its top left corner at
// origin (device pixels), then its primitives in order, pixelsPerMm device
// pixels to the millimetre. Fonts go through the font substitution and keep
// their size in points relative to the paper, on screen at any zoom, on a
// printer and in a PDF alike; colours through the platform's colour table.
// Given the visible part of the device (device pixels), what lies wholly
// outside it is not drawn.
void paintReportPage(QPainter& painter, const platform::ReportPage& page, QPointF origin, double pixelsPerMm,
                     const QRectF& visible = QRectF());

}  // namespace kvelbor::desktop
