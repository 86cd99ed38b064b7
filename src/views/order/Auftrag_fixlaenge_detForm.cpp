/*
 * Edits one row of finished lengths in a modal dialog whose widgets mirror a details object, which
 * holds the values and checks them. EditFixlaenge sets the profile, Lade fills the details and
 * then the widgets, and only an accepted dialog gives its result back. Schema number and page
 * reach the details as soon as they change, because the labels, visible dimensions and drawing
 * depend on them. The other texts are collected by Uebernehme when the user saves, just before the
 * check.
 */
#include "views/order/Auftrag_fixlaenge_detForm.h"

#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"
#include "geometry/Schnittschema.h"
#include "views/order/Grossschrift.h"
#include "views/order/Schemaauswahl.h"
#include "order/Eingabefehler.h"
#include "order/Profilliste.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavozr {

namespace {

// The angle drawing is shown within this box, keeping its proportions.
constexpr int WswBreite = 360;
constexpr int WswHoehe = 140;

QLineEdit* Edit(QWidget* parent, const char* name, int breite = 60) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(breite);
    return edit;
}

QLabel* Label(QWidget* parent, const char* text) {
    return new QLabel(Uebersetzt(text), parent);
}

} // namespace

TAuftrag_fixlaenge_detForm::TAuftrag_fixlaenge_detForm(const TZahlenformat& zahlen,
                                                       const QString& programmordner,
                                                       QWidget* parent)
    : QDialog(parent), details(zahlen, programmordner) {
    setObjectName(QStringLiteral("Auftrag_fixlaenge_detForm"));
    setWindowTitle(Uebersetzt("Fixlänge - Details"));
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(farben);
    setAutoFillBackground(true);

    PC = new QTabWidget(this);
    PC->setObjectName(QStringLiteral("PC"));
    // The two page builders also assign the edits and picture labels they create, so they must run
    // before anything below uses Img_WSW, E_SchemaNr or the dimension fields.
    ts_schema = SchemaSeite();
    ts_wlw = WinkelSeite();
    PC->addTab(ts_schema, Uebersetzt("Schema"));
    PC->addTab(ts_wlw, Uebersetzt("Länge/Winkel"));
    PC->setCurrentIndex(SeiteLaengeWinkel);

    E_Anzahl = Edit(this, "E_Anzahl");
    E_Teilenummer = Edit(this, "E_Teilenummer", 160);
    new TGrossschrift(E_Anzahl);
    new TGrossschrift(E_Teilenummer, MaxTeilenummer);
    BtSpeichern = new QPushButton(Uebersetzt("Speichern"), this);
    BtCancel = new QPushButton(Uebersetzt("Abbrechen"), this);
    BtSpeichern->setObjectName(QStringLiteral("BtSpeichern"));
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtSpeichern->setDefault(true);

    auto* unten = new QHBoxLayout;
    unten->addWidget(Label(this, "Anzahl"));
    unten->addWidget(E_Anzahl);
    unten->addSpacing(12);
    unten->addWidget(Label(this, "Teilenummer"));
    unten->addWidget(E_Teilenummer);
    unten->addStretch();
    unten->addWidget(BtSpeichern);
    unten->addWidget(BtCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PC);
    layout->addLayout(unten);

    // A missing drawing leaves the picture empty.
    const QPixmap wsw(details.WswBild());
    if (!wsw.isNull())
        Img_WSW->setPixmap(
            wsw.scaled(WswBreite, WswHoehe, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Brings labels and dimension edits into the state of the still unloaded details, so that the
    // page is consistent even before Lade.
    ZeigeSchema();

    // The signals are connected last, so setting the start page above does not reach PCChange.
    connect(BtSchemaauswahl, &QToolButton::clicked, this,
            &TAuftrag_fixlaenge_detForm::BtSchemaauswahlClick);
    connect(E_SchemaNr, &QLineEdit::textChanged, this,
            &TAuftrag_fixlaenge_detForm::E_SchemaNrChange);
    connect(PC, &QTabWidget::currentChanged, this, &TAuftrag_fixlaenge_detForm::PCChange);
    connect(BtSpeichern, &QPushButton::clicked, this,
            &TAuftrag_fixlaenge_detForm::BtSpeichernClick);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* TAuftrag_fixlaenge_detForm::SchemaSeite() {
    // The page starts without a parent; adding it to the tab widget in the constructor gives it
    // one, and its own widgets are deleted with it.
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("ts_schema"));
    E_SchemaNr = Edit(seite, "E_SchemaNr");
    new TGrossschrift(E_SchemaNr);
    BtSchemaauswahl = new QToolButton(seite);
    BtSchemaauswahl->setObjectName(QStringLiteral("BtSchemaauswahl"));
    BtSchemaauswahl->setText(QStringLiteral("…"));
    BtSchemaauswahl->setToolTip(Uebersetzt("Schema wählen"));
    img_schema = new QLabel(seite);
    img_schema->setObjectName(QStringLiteral("img_schema"));

    // Dimension 1 on the left, 2 and 3 in the middle, 4 and 5 on the right.
    auto* abmessungen = new QGridLayout;
    for (int i = 1; i <= 5; ++i) {
        l_schabm[i] = new QLabel(seite);
        l_schabm[i]->setObjectName(QStringLiteral("l_schabm%1").arg(i));
        l_schabm[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e_schabm[i] = Edit(seite, "e_schabm");
        e_schabm[i]->setObjectName(QStringLiteral("e_schabm%1").arg(i));
        // Integer division puts the numbers in pairs: 2 and 3 give column 2, 4 and 5 give column
        // 4, and 1 stays alone in column 0. The remainder is the row, so 4 goes to row 0 and 5 to
        // row 1. Dimension 1 would land in row 1 that way and is therefore set to row 0. Each edit
        // takes the column right of its label.
        const int spalte = 2 * (i / 2);
        const int zeile = i == 1 ? 0 : i % 2;
        abmessungen->addWidget(l_schabm[i], zeile, spalte);
        abmessungen->addWidget(e_schabm[i], zeile, spalte + 1);
    }
    // The last edits stand in column 5; the empty column 6 takes the spare width and keeps the
    // fields together on the left.
    abmessungen->setColumnStretch(6, 1);

    auto* nummer = new QHBoxLayout;
    nummer->addWidget(Label(seite, "Schema-Nr."));
    nummer->addWidget(E_SchemaNr);
    nummer->addWidget(BtSchemaauswahl);
    nummer->addStretch();
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(nummer);
    layout->addWidget(img_schema, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(abmessungen);
    return seite;
}

QWidget* TAuftrag_fixlaenge_detForm::WinkelSeite() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("ts_wlw"));
    e_winkel2 = Edit(seite, "e_winkel2");
    e_laenge = Edit(seite, "e_laenge", 80);
    E_Winkel1 = Edit(seite, "E_Winkel1");
    Img_WSW = new QLabel(seite);
    Img_WSW->setObjectName(QStringLiteral("Img_WSW"));
    Img_WSW->setAlignment(Qt::AlignCenter);
    Img_WSW->setMinimumSize(WswBreite, WswHoehe);

    auto* werte = new QHBoxLayout;
    werte->addWidget(Label(seite, "Winkel 2"));
    werte->addWidget(e_winkel2);
    werte->addStretch();
    werte->addWidget(Label(seite, "Länge"));
    werte->addWidget(e_laenge);
    werte->addWidget(new QLabel(QStringLiteral("mm"), seite));
    werte->addStretch();
    werte->addWidget(Label(seite, "Winkel 1"));
    werte->addWidget(E_Winkel1);
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(werte);
    layout->addWidget(Img_WSW, 1);
    return seite;
}

void TAuftrag_fixlaenge_detForm::Lade(const TFixlDialogwerte& werte) {
    // The details come first, as everything below is read from them and not from werte.
    details.Lade(werte);
    // The signals are live here: a change of page runs PCChange, which may alter the number in the
    // details before the next line reads it. A new number in the edit then runs E_SchemaNrChange,
    // which redraws the schema page.
    PC->setCurrentIndex(details.PC);
    E_SchemaNr->setText(details.E_SchemaNr);
    for (int i = 1; i <= 5; ++i)
        e_schabm[i]->setText(details.e_schabm[i]);
    e_winkel2->setText(details.e_winkel2);
    e_laenge->setText(details.e_laenge);
    E_Winkel1->setText(details.E_Winkel1);
    E_Anzahl->setText(details.E_Anzahl);
    E_Teilenummer->setText(details.E_Teilenummer);
}

TFixlDialogwerte TAuftrag_fixlaenge_detForm::Ergebnis(const TFixlDialogwerte& vorher) const {
    return details.Ergebnis(vorher);
}

void TAuftrag_fixlaenge_detForm::ZeigeSchema() {
    // Index 0 of these arrays is unused, so that index and dimension number agree.
    for (int i = 1; i <= 5; ++i) {
        l_schabm[i]->setText(details.l_schabm[i]);
        l_schabm[i]->setVisible(details.schabmSichtbar[i]);
        e_schabm[i]->setVisible(details.schabmSichtbar[i]);
    }
    // Starts empty, so a schema without a drawing, or one whose file does not load, clears the
    // picture shown before.
    QPixmap bild;
    if (!details.img_schema.isEmpty())
        bild.load(details.img_schema);
    img_schema->setPixmap(bild);
    img_schema->adjustSize();
}

void TAuftrag_fixlaenge_detForm::BtSchemaauswahlClick() {
    QStringList codes;
    // The list is built anew at each click from the present Auftragsprofil, in the order in which
    // the schemas are returned.
    for (const TSchnittschema* schema : PassendeSchnittschemata(Auftragsprofil))
        codes << QString::fromStdString(schema->SchemaNr);
    TSchemaauswahl auswahl(
        codes, [this](const QString& code) { return details.SchemaBild(code); }, E_SchemaNr->text(),
        this);
    if (auswahl.exec() != QDialog::Accepted || auswahl.Gewaehlt().isEmpty())
        return;
    // As typed over the whole edit, so that the edit's own checks and undo see it too.
    E_SchemaNr->setFocus(Qt::OtherFocusReason);
    E_SchemaNr->selectAll();
    // Inserting replaces the selected text and keeps the edit's undo history, which setText would
    // clear. The change of text then runs E_SchemaNrChange, so no further call is needed to show
    // the new schema.
    E_SchemaNr->insert(auswahl.Gewaehlt());
}

void TAuftrag_fixlaenge_detForm::E_SchemaNrChange() {
    // The details must know the number before ZeigeSchema, which reads labels, visibility and
    // drawing from them. This runs for typed text as well as for text set by Lade or PCChange.
    details.SetzeSchemaNr(E_SchemaNr->text());
    ZeigeSchema();
}

void TAuftrag_fixlaenge_detForm::PCChange(int seite) {
    details.PCChange(seite);
    // The details may settle on another number when the page changes. Only a differing one is
    // written back, since setText would move the cursor and clear the undo history for nothing.
    // Writing it runs E_SchemaNrChange, which touches no page, so the two handlers do not call
    // each other in a circle.
    if (E_SchemaNr->text() != details.E_SchemaNr)
        E_SchemaNr->setText(details.E_SchemaNr);
}

void TAuftrag_fixlaenge_detForm::Uebernehme() {
    // Page and schema number are left out because PCChange and E_SchemaNrChange have already
    // passed them on. A new edit in the dialog has to be added here and in Lade, or its text is
    // lost on saving.
    for (int i = 1; i <= 5; ++i)
        details.e_schabm[i] = e_schabm[i]->text();
    details.e_winkel2 = e_winkel2->text();
    details.e_laenge = e_laenge->text();
    details.E_Winkel1 = E_Winkel1->text();
    details.E_Anzahl = E_Anzahl->text();
    details.E_Teilenummer = E_Teilenummer->text();
}

void TAuftrag_fixlaenge_detForm::BtSpeichernClick() {
    FuehreAktionAus(this, [this] {
        Uebernehme();
        try {
            // Checks the values just taken over. A failure names the control by its object name,
            // so the names given to the edits in this file must match the ones the check uses.
            details.Pruefe();
        } catch (const EEingabefehler& fehler) {
            // The user corrects the edit at fault once the message is read.
            if (auto* edit = findChild<QLineEdit*>(fehler.Stelle.Control)) {
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
            }
            // Passed on so that FuehreAktionAus can report it; accept() below is then not reached
            // and the dialog stays open with the user's texts.
            throw;
        }
        accept();
    });
}

bool TAuftrag_fixlaenge_detForm::EditFixlaenge(TFixlDialogwerte& werte, const TAuftragsdaten& daten,
                                               QWidget* parent) {
    TAuftrag_fixlaenge_detForm dialog(daten.Zahlen, daten.Programmordner, parent);
    // A negative index means that no profile is chosen; Auftragsprofil then stays empty. Any other
    // value must be a valid position in the profile list.
    if (daten.cb_profil >= 0)
        dialog.Auftragsprofil = ProfilListe()[daten.cb_profil].Nr;
    dialog.Lade(werte);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's row is overwritten only here, so cancelling leaves it untouched. Its old values
    // go in as the base for the new ones.
    werte = dialog.Ergebnis(werte);
    return true;
}

std::optional<TFixlDialogwerte>
TAuftrag_fixlaenge_detForm::FixlDialog(const TFixlDialogwerte& werte, const TAuftragsdaten& daten,
                                       QWidget* parent) {
    // Works on a copy because EditFixlaenge changes its argument, while the caller's row is
    // constant here.
    TFixlDialogwerte neu = werte;
    if (!EditFixlaenge(neu, daten, parent))
        return std::nullopt;
    return neu;
}

} // namespace kavozr
