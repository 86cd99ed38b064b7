#include "views/order/Schemaauswahl.h"

#include "widgets/Uebersetzt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavozr {

namespace {

// The drawings are 3:2; shown at this size, five columns of them fit the dialog.
const QSize Bildgroesse(120, 80);
constexpr int Spalten = 5;

} // namespace

TSchemaauswahl::TSchemaauswahl(const QStringList& codes,
                               const std::function<QString(const QString&)>& bild,
                               const QString& aktuell, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Schemaauswahl"));
    setWindowTitle(Uebersetzt("Schema wählen"));

    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setViewMode(QListView::IconMode);
    Liste->setMovement(QListView::Static);
    Liste->setResizeMode(QListView::Adjust);
    Liste->setWrapping(true);
    Liste->setIconSize(Bildgroesse);
    // Room for the code below the drawing in the list's font, whatever the scaling.
    const QSize zelle(Bildgroesse.width() + 16,
                      Bildgroesse.height() + 2 * Liste->fontMetrics().height() + 8);
    Liste->setGridSize(zelle);
    Liste->setUniformItemSizes(true);
    Liste->setMinimumSize(Spalten * zelle.width() + 2 * Liste->frameWidth() +
                              Liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4,
                          2 * zelle.height());
    // Drawn for the screen's pixels, so that a scaled display shows them sharp.
    const qreal pixel = devicePixelRatioF();
    for (const QString& code : codes) {
        // A missing drawing leaves the code alone.
        QPixmap zeichnung(bild(code));
        if (!zeichnung.isNull()) {
            zeichnung = zeichnung.scaled(Bildgroesse * pixel, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
            zeichnung.setDevicePixelRatio(pixel);
        }
        auto* eintrag = new QListWidgetItem(QIcon(zeichnung), code, Liste);
        eintrag->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (code == aktuell)
            Liste->setCurrentItem(eintrag);
    }
    if (!Liste->currentItem() && Liste->count() > 0)
        Liste->setCurrentRow(0);

    L_KeinSchema = new QLabel(Uebersetzt("Zum Profil des Auftrags passt kein Schema"), this);
    L_KeinSchema->setObjectName(QStringLiteral("L_KeinSchema"));
    L_KeinSchema->setVisible(codes.isEmpty());

    BtUebernehmen = new QPushButton(Uebersetzt("Übernehmen"), this);
    BtUebernehmen->setObjectName(QStringLiteral("BtUebernehmen"));
    BtUebernehmen->setDefault(true);
    BtUebernehmen->setEnabled(!codes.isEmpty());
    BtAbbrechen = new QPushButton(Uebersetzt("Abbrechen"), this);
    BtAbbrechen->setObjectName(QStringLiteral("BtAbbrechen"));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BtUebernehmen);
    knoepfe->addWidget(BtAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L_KeinSchema);
    layout->addWidget(Liste, 1);
    layout->addLayout(knoepfe);

    // Enter in the list comes to the default button; a double click takes its drawing.
    connect(Liste, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(BtUebernehmen, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    Liste->setFocus();
}

QString TSchemaauswahl::Gewaehlt() const {
    const QListWidgetItem* eintrag = Liste->currentItem();
    return eintrag ? eintrag->text() : QString();
}

} // namespace kavozr
