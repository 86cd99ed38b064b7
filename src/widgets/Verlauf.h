#pragma once

// The undo history of one page: every completed edit becomes one step that holds the page's
// state before and after it, so undo and redo restore a whole state rather than replaying
// the edit. The page says when an edit is complete; whatever changed since the last step
// goes into the next one.

#include <QUndoStack>

#include <functional>
#include <memory>
#include <utility>

namespace kavozr {

template <class TStand> class TVerlauf {
public:
    // lies: the page's state now; setze: puts a state back and shows it; gleich: whether two
    // states show the same.
    TVerlauf(std::function<TStand()> lies, std::function<void(const TStand&)> setze,
             std::function<bool(const TStand&, const TStand&)> gleich)
        : FLies(std::move(lies)), FSetze(std::move(setze)), FGleich(std::move(gleich)),
          FStand(std::make_unique<TStand>(FLies())) {}

    // Records what changed since the last step. Steps of the same key (not -1) that follow
    // each other become one: the keystrokes of one field are one edit.
    void Merke(int schluessel = -1) {
        if (FStelltHer)
            return;
        auto jetzt = std::make_unique<TStand>(FLies());
        if (FGleich(*jetzt, *FStand))
            return;
        auto vorher = std::exchange(FStand, std::make_unique<TStand>(*jetzt));
        Stapel.push(new TSchritt(*this, std::move(vorher), std::move(jetzt), schluessel));
    }

    // As Merke, but joined to the step on top when that is the last one done: what an edit
    // brings about afterwards (a sort) is undone with it.
    void MerkeNachtrag() {
        const int oben = Stapel.index() - 1;
        Merke(oben >= 0 && oben == Stapel.count() - 1 ? Stapel.command(oben)->id() : -1);
    }

    // Forgets every step; the state now is where undo stops.
    void Beginne() {
        Stapel.clear();
        FStand = std::make_unique<TStand>(FLies());
    }

    QUndoStack Stapel;

private:
    class TSchritt : public QUndoCommand {
    public:
        TSchritt(TVerlauf& verlauf, std::unique_ptr<TStand> vorher, std::unique_ptr<TStand> nachher,
                 int schluessel)
            : verlauf(verlauf), vorher(std::move(vorher)), nachher(std::move(nachher)),
              schluessel(schluessel) {}

        int id() const override { return schluessel; }
        bool mergeWith(const QUndoCommand* anderer) override {
            nachher = std::make_unique<TStand>(*static_cast<const TSchritt*>(anderer)->nachher);
            return true;
        }
        // The first redo is the push: the edit is already done.
        void redo() override {
            if (std::exchange(gepusht, true))
                verlauf.Setze(*nachher);
        }
        void undo() override { verlauf.Setze(*vorher); }

    private:
        TVerlauf& verlauf;
        std::unique_ptr<TStand> vorher;
        std::unique_ptr<TStand> nachher;
        const int schluessel;
        bool gepusht = false;
    };

    void Setze(const TStand& stand) {
        // Showing the state may run handlers that would record it again.
        FStelltHer = true;
        FSetze(stand);
        FStelltHer = false;
        FStand = std::make_unique<TStand>(FLies());
    }

    std::function<TStand()> FLies;
    std::function<void(const TStand&)> FSetze;
    std::function<bool(const TStand&, const TStand&)> FGleich;
    std::unique_ptr<TStand> FStand; // the state after the last step
    bool FStelltHer = false;
};

} // namespace kavozr
