/*
 * Binds a line of text to one field of the current row. Changes in the data source reach the line
 * through Zeige. Typing first puts a browsing dataset into edit mode, and the text itself is
 * written only when the callback given to RegistriereUpdate runs. The validator sorts out single
 * characters, while the finished value is judged by SetzeFeldText.
 */
#include "masterdata/ui/DBEdit.h"

#include "widgets/Meldung.h"
#include "base/Fehler.h"
#include "masterdata/Datenquelle.h"
#include "masterdata/Feldtext.h"

#include <QValidator>

#include <utility>

namespace kavozr {

namespace {

// Refuses characters the bound field cannot take, as they are typed.
class TFeldzeichenpruefung : public QValidator {
public:
    TFeldzeichenpruefung(TDBEdit& edit, TDatenquelle& quelle)
        : QValidator(&edit), FEdit(edit), FQuelle(quelle) {}

    State validate(QString& eingabe, int&) const override {
        const TDatenmenge* dataset = FQuelle.DataSet();
        if (!dataset || !dataset->Active() || !dataset->HatFeld(FEdit.DataField))
            return Acceptable;
        const QMetaType typ = dataset->Eingabetyp(FEdit.DataField);
        const TZahlenformat format;
        // The whole text is checked, so pasted text is refused for one wrong character.
        for (const QChar zeichen : eingabe)
            if (!IstFeldzeichen(zeichen, typ, format))
                return Invalid;
        return Acceptable;
    }

private:
    TDBEdit& FEdit;
    TDatenquelle& FQuelle;
};

} // namespace

TDBEdit::TDBEdit(TDatenquelle& quelle, QString feld, QWidget* parent)
    : QLineEdit(parent), DataField(std::move(feld)), FQuelle(quelle) {
    connect(&FQuelle, &TDatenquelle::DataChange, this, [this] {
        if (!FBeginntEdit)
            Zeige();
    });
    FQuelle.BeiFeldaenderung(this, DataField, [this] {
        if (!FBeginntEdit)
            Zeige();
    });
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (FQuelle.State() != TDatenmengenZustand::dsBrowse || !FQuelle.AutoEdit())
            return;
        // Changes reported while Edit runs must not call Zeige, which would overwrite the
        // character just typed with the old field text.
        FBeginntEdit = true;
        FuehreAktionAus(this, [this] { FQuelle.DataSet()->Edit(); });
        FBeginntEdit = false;
    });
    setValidator(new TFeldzeichenpruefung(*this, FQuelle));
    FQuelle.RegistriereUpdate(this, [this] {
        // setText clears the modified flag, so only text the user typed is written; a value merely
        // displayed is not sent back through its text form.
        if (!isModified())
            return;
        try {
            FQuelle.DataSet()->SetzeFeldText(DataField, text());
        } catch (const EMeldung&) {
            // The refused text stays for the user to correct.
            setFocus(Qt::OtherFocusReason);
            selectAll();
            // Passed on so that the caller learns of the refusal and does not go on as if the
            // field were written.
            throw;
        }
    });
    Zeige();
}

void TDBEdit::Zeige() {
    TDatenmenge* dataset = FQuelle.DataSet();
    setText(dataset && dataset->Active() && dataset->RecNo() >= 0 ? dataset->FeldText(DataField)
                                                                  : QString());
    // Set again on each refresh, since it depends on the state of the data source.
    setReadOnly(!FQuelle.AutoEdit() && !FQuelle.Bearbeitet());
}

} // namespace kavozr
