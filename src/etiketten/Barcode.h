#pragma once

// A Code 128 barcode, encoded by the Zint library and drawn as plain rectangles, so that it
// stays sharp on any printer and in PDF.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace kavozr {

// Draws the code of text into ziel (device units), quiet zones included. False, drawing
// nothing, when the text cannot be encoded (empty, or characters Code 128 does not carry).
bool ZeichneCode128(QPainter& painter, const QRectF& ziel, const QString& text);

} // namespace kavozr
