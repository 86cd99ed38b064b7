/*
 * Encodes a text as Code 128 with Zint and paints the resulting bar rectangles through the
 * caller's painter. The checks that can fail come before the first stroke, so a false result
 * leaves the painter and its page as they were.
 */
#include "etiketten/Barcode.h"

#include <zint.h>

#include <memory>

namespace kavozr {

namespace {

struct ZintFrei {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

// The quiet zone on either side that scanners need, in module widths.
constexpr int Ruhezone = 10;

} // namespace

bool ZeichneCode128(QPainter& painter, const QRectF& ziel, const QString& text) {
    if (text.isEmpty())
        return false;
    const std::unique_ptr<zint_symbol, ZintFrei> symbol(ZBarcode_Create());
    if (!symbol)
        return false;
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->whitespace_width = Ruhezone;
    const QByteArray utf8 = text.toUtf8();
    // Warnings rank below ZINT_ERROR and still leave a symbol to draw, so only real errors end
    // here.
    if (ZBarcode_Encode_and_Buffer_Vector(symbol.get(),
                                          reinterpret_cast<const unsigned char*>(utf8.constData()),
                                          static_cast<int>(utf8.size()), 0) >= ZINT_ERROR)
        return false;
    const zint_vector* vektor = symbol->vector;
    if (!vektor || vektor->width <= 0 || vektor->height <= 0)
        return false;
    // Separate factors stretch the symbol, quiet zones counted in its width, to fill ziel in both
    // directions.
    const double sx = ziel.width() / vektor->width;
    const double sy = ziel.height() / vektor->height;
    painter.save();
    // An outline would widen the bars and narrow the gaps between them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect* r = vektor->rectangles; r; r = r->next)
        painter.drawRect(QRectF(ziel.left() + r->x * sx, ziel.top() + r->y * sy, r->width * sx,
                                r->height * sy));
    painter.restore();
    return true;
}

} // namespace kavozr
