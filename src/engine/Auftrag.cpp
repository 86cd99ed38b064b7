/*
 * Holds the constructor and destructor here because the unique_ptr members need TBearbeitung
 * complete, along with the run's time limit check.
 */
#include "engine/Auftrag.h"

#include "engine/Bearbeitung.h"

namespace kavozr {

TAuftrag::TAuftrag() = default;
TAuftrag::~TAuftrag() = default;

bool TAuftrag::CheckTimeOut() const {
    if (StartedAt == Uhr::time_point{} || ber_maxopttime == 0)
        return false;
    const std::chrono::duration<double> gelaufen = Uhr::now() - StartedAt;
    return gelaufen.count() > ber_maxopttime;
}

} // namespace kavozr
