#include "masterdata/ui/DBEdit.h"

#include "app/gui/Meldung.h"
#include "masterdata/Datenquelle.h"

#include <utility>

namespace kavozr {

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
        FBeginntEdit = true;
        FuehreAktionAus(this, [this] { FQuelle.DataSet()->Edit(); });
        FBeginntEdit = false;
    });
    FQuelle.RegistriereUpdate(this, [this] {
        if (isModified())
            FQuelle.DataSet()->SetzeFeldText(DataField, text());
    });
    Zeige();
}

void TDBEdit::Zeige() {
    TDatenmenge* dataset = FQuelle.DataSet();
    setText(dataset && dataset->Active() && dataset->RecNo() >= 0 ? dataset->FeldText(DataField)
                                                                  : QString());
    setReadOnly(!FQuelle.AutoEdit() && !FQuelle.Bearbeitet());
}

} // namespace kavozr
