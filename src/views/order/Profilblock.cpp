/*
 * Builds the widgets of the profile block once and keeps them in step with an order that it holds
 * only by reference. An edit by the user goes into the order first and is then reported through
 * Bearbeitet. ZeigeDaten works the other way and carries the order's state back into the widgets.
 * A typed dimension is written straight to its Abm entry, while a choice of profile or arrangement
 * runs through the order's own cb_profilChange and is followed by a full redisplay.
 */
#include "views/order/Profilblock.h"

#include "widgets/Uebersetzt.h"
#include "widgets/Verlaufsaktionen.h"
#include "order/Profilliste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>

namespace kavozr {

namespace {

// Pictures are shown at most as high as the four dimension fields.
constexpr int BildHoehe = 100;

} // namespace

// The slots write through the reference to the order long after construction, so the order has to
// outlive the block.
TProfilblock::TProfilblock(TAuftragsdaten& daten, QWidget* parent) : QWidget(parent), daten(daten) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(6);
    raster->setVerticalSpacing(3);

    cb_gehrung = new QCheckBox(Uebersetzt("Gehrung"), this);
    cb_gehrung->setObjectName(QStringLiteral("cb_gehrung"));
    cb_profil = new QComboBox(this);
    cb_profil->setObjectName(QStringLiteral("cb_profil"));
    for (const TProfil& p : ProfilListe())
        cb_profil->addItem(Uebersetzt(p.Name), Nummer(p.Nr));
    cb_anordnung = new QComboBox(this);
    cb_anordnung->setObjectName(QStringLiteral("cb_anordnung"));
    // Only the first AnzahlAnordnungenImFeld arrangements are offered, so that constant must not
    // exceed the length of the list.
    for (int i = 0; i < AnzahlAnordnungenImFeld; ++i)
        cb_anordnung->addItem(Uebersetzt(AnordnungsListe()[i].Name),
                              Nummer(AnordnungsListe()[i].Nr));

    raster->addWidget(cb_gehrung, 0, 1);
    raster->addWidget(new QLabel(Uebersetzt("Profil"), this), 1, 0, Qt::AlignRight);
    raster->addWidget(cb_profil, 1, 1);
    raster->addWidget(new QLabel(Uebersetzt("Anordnung"), this), 2, 0, Qt::AlignRight);
    raster->addWidget(cb_anordnung, 2, 1);
    raster->setColumnMinimumWidth(2, 12);
    const char* buchstaben[] = {"(A)", "(B)", "(C)", "(D)"};
    for (int i = 0; i < 4; ++i) {
        LAbm[i] = new QLabel(this);
        LAbm[i]->setObjectName(i == 0 ? QStringLiteral("LABm1")
                                      : QStringLiteral("LAbm%1").arg(i + 1));
        LLAbm[i] = new QLabel(QLatin1String(buchstaben[i]), this);
        nnAbm[i] = new QLineEdit(this);
        nnAbm[i]->setObjectName(QStringLiteral("nnAbm%1").arg(i + 1));
        nnAbm[i]->setFixedWidth(70);
        LasseVerlaufstastenDurch(nnAbm[i]);
        LEHAbm[i] = new QLabel(QStringLiteral("mm"), this);
        raster->addWidget(LAbm[i], i, 3, Qt::AlignRight);
        raster->addWidget(LLAbm[i], i, 4);
        raster->addWidget(nnAbm[i], i, 5);
        raster->addWidget(LEHAbm[i], i, 6);
        // textEdited fires for typing but not for setText, so ZeigeDaten can fill the fields
        // without marking the order as changed.
        connect(nnAbm[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            this->daten.Abm[i].nnAbm = text;
            this->daten.ACHanged = true;
            emit Bearbeitet(Feldschluessel(nnAbm[i]));
        });
    }
    I_Profil = new QLabel(this);
    I_Profil->setObjectName(QStringLiteral("I_Profil"));
    // The picture's lower edge a little below the last dimension field.
    raster->addWidget(I_Profil, 0, 7, 5, 1, Qt::AlignLeft | Qt::AlignBottom);
    raster->setColumnStretch(8, 1);

    // The order takes the new state before the signals go out, so that a listener to
    // GehrungGeaendert already reads the switched value.
    connect(cb_gehrung, &QCheckBox::clicked, this, [this](bool an) {
        this->daten.SetzeGehrung(an);
        emit GehrungGeaendert();
        emit Bearbeitet();
    });
    // activated reports a choice by the user only; setting the index from code does not come back
    // here. Both boxes share one slot because it reads both indexes anyway.
    connect(cb_profil, &QComboBox::activated, this, &TProfilblock::cb_profilChange);
    connect(cb_anordnung, &QComboBox::activated, this, &TProfilblock::cb_profilChange);
    ZeigeDaten();
}

// Both indexes must be in the order before its cb_profilChange runs. The redisplay then picks up
// whatever the order made of the choice, including other dimension fields or another picture.
void TProfilblock::cb_profilChange() {
    daten.cb_profil = cb_profil->currentIndex();
    daten.cb_anordnung = cb_anordnung->currentIndex();
    daten.cb_profilChange();
    ZeigeDaten();
    emit Bearbeitet();
}

void TProfilblock::ZeigeDaten() {
    // Keeps currentIndexChanged and toggled from telling listeners of an edit while the order is
    // merely being shown.
    const QSignalBlocker sperre1(cb_profil), sperre2(cb_anordnung), sperre3(cb_gehrung);
    cb_gehrung->setChecked(daten.cb_gehrung);
    cb_profil->setCurrentIndex(daten.cb_profil);
    cb_anordnung->setCurrentIndex(daten.cb_anordnung);
    for (int i = 0; i < 4; ++i) {
        const TAbmessungsfeld& abm = daten.Abm[i];
        LAbm[i]->setText(Uebersetzt(abm.Name));
        for (QWidget* w : {static_cast<QWidget*>(LAbm[i]), static_cast<QWidget*>(LLAbm[i]),
                           static_cast<QWidget*>(LEHAbm[i]), static_cast<QWidget*>(nnAbm[i])})
            w->setVisible(abm.Sichtbar);
        // setText would put the cursor at the end and drop the undo history even for an equal
        // text, so a field that already matches is left alone.
        if (nnAbm[i]->text() != abm.nnAbm)
            nnAbm[i]->setText(abm.nnAbm);
    }
    // A picture that cannot be loaded leaves the place empty.
    const QPixmap bild(daten.I_Profil);
    // Pictures are only ever shrunk, in proportion: one of 300 by 200 pixels is shown as 150 by
    // 100, one 80 high keeps its size.
    if (bild.isNull())
        I_Profil->clear();
    else
        I_Profil->setPixmap(bild.height() > BildHoehe
                                ? bild.scaledToHeight(BildHoehe, Qt::SmoothTransformation)
                                : bild);
}

} // namespace kavozr
