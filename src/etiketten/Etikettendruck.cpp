/*
 * Draws labels page by page onto a paged device, or into memory as a PDF through the same routine.
 * The sheet gives each label's field in millimetres; the label painter turns it into device
 * pixels, stacks text lines from the top and leaves the remaining height to the barcode. The
 * device's resolution must be set before drawing starts, because the pixel scale is read once.
 */
#include "etiketten/Etikettendruck.h"

#include "base/Texte.h"
#include "etiketten/Barcode.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace kavozr {

namespace {

QString text(const char* deutsch) {
    return QString::fromUtf8(_(deutsch));
}

// One label: the ID and the length large on top, then order, group and angles, bar and
// tray, and the barcode of the ID across the bottom. Sizes follow the label's, from a label
// of 70 × 36 mm; every line is cut short rather than running over the label's edge.
class Etikettenmaler {
public:
    Etikettenmaler(QPainter& painter, double pixelProMm) : painter(painter), f(pixelProMm) {}

    void Male(const TEtikett& e, const QRectF& feldMm) {
        // The tighter direction decides, so that the content fits both: a label of 35 × 36 mm gets
        // 0.5, hence a 1.25 mm margin and a top line of 5.5 points.
        const double masstab = std::min(feldMm.width() / 70, feldMm.height() / 36);
        const double rand = 2.5 * masstab;
        const QRectF innen = mm(feldMm.adjusted(rand, rand, -rand, -rand));
        double y = innen.top();
        // Draws one line and moves y below it. The right text claims its width first; the left one
        // is shortened to what remains, less a gap of two spaces.
        const auto zeile = [&](const QString& links, const QString& rechts, double punkte,
                               bool fett) {
            QFont schrift(QStringLiteral("DejaVu Sans"));
            schrift.setPointSizeF(punkte * masstab);
            schrift.setBold(fett);
            painter.setFont(schrift);
            const QFontMetricsF metrik(schrift, painter.device());
            const double breiteRechts = metrik.horizontalAdvance(rechts);
            const double luecke = rechts.isEmpty() ? 0 : metrik.horizontalAdvance(QStringLiteral("  "));
            const QString links_ =
                metrik.elidedText(links, Qt::ElideRight, innen.width() - breiteRechts - luecke);
            const QRectF band(innen.left(), y, innen.width(), metrik.height());
            painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, links_);
            painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                             metrik.elidedText(rechts, Qt::ElideRight, innen.width()));
            y += metrik.height();
        };
        zeile(e.id, e.laenge, 11, true);
        zeile(text("Auftrag") + QLatin1Char(' ') + e.auftrag, QString(), 7, false);
        zeile(e.gruppe, e.winkel, 7, false);
        const QString ablage = e.ablage > 0 ? text("Ablage") + QLatin1Char(' ') +
                                                  QString::number(e.ablage)
                                            : QString();
        zeile(text("Stab") + QLatin1Char(' ') + QString::number(e.stab), ablage, 7, false);
        const double luecke = 1 * masstab * f;
        const QRectF code(innen.left(), y + luecke, innen.width(), innen.bottom() - y - luecke);
        // On a label too flat for its text lines the barcode is left out.
        if (code.height() > 0)
            ZeichneCode128(painter, code, e.id);
    }

private:
    QRectF mm(const QRectF& r) const {
        return {r.left() * f, r.top() * f, r.width() * f, r.height() * f};
    }

    QPainter& painter;
    double f; // device pixels per mm
};

} // namespace

void DruckeEtiketten(QPagedPaintDevice& geraet, const std::vector<TEtikett>& etiketten,
                     const TEtikettenbogen& bogen) {
    // Set before the painter opens the device, so that the first page already has this paper; zero
    // margins put the origin at the paper's corner, from which Feld measures.
    geraet.setPageLayout(
        QPageLayout(bogen.seite, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter painter(&geraet);
    Etikettenmaler maler(painter, geraet.logicalDpiX() / 25.4);
    for (std::size_t i = 0; i < etiketten.size(); ++i) {
        // ProSeite() must be positive. With 24 labels a page, index 24 starts the second page;
        // breaking before a label rather than after one leaves no empty last page.
        const int n = static_cast<int>(i % bogen.ProSeite());
        if (i > 0 && n == 0)
            geraet.newPage();
        maler.Male(etiketten[i], bogen.Feld(n));
    }
}

QByteArray EtikettenPdf(const std::vector<TEtikett>& etiketten, const TEtikettenbogen& bogen) {
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the bytes are returned, so that the document is
        // complete.
        QPdfWriter schreiber(&puffer);
        schreiber.setResolution(600);
        schreiber.setCreator(QStringLiteral("Kavo ZR"));
        DruckeEtiketten(schreiber, etiketten, bogen);
    }
    return pdf;
}

} // namespace kavozr
