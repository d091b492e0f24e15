#pragma once

#include <optional>

#include "form/ModelSnapshot.h"
#include "session/Advice.h"

namespace haldrim {

class Program;

// The advice on the battle as the program stands, kept for a view that shows
// it while the armies are edited. Worked out again only after the model
// changed, so a view may ask after every event at the cost of a snapshot.
class LiveAdvice {
public:
    explicit LiveAdvice(const Program& program) : m_program(program) {}

    // True when the advice was worked out again.
    bool refresh();

    const Advice& advice() const { return m_advice; }

private:
    const Program& m_program;
    std::optional<ModelSnapshot> m_seen;
    Advice m_advice;
};

}  // namespace haldrim
