/*
 * Takes a snapshot of the form and works the advice out again only if it differs from the last.
 */
#include "session/LiveAdvice.h"

#include <utility>

#include "session/Program.h"

namespace haldrim {

bool LiveAdvice::refresh() {
    ModelSnapshot now = takeSnapshot(m_program.form());
    if (m_seen && *m_seen == now) {
        return false;
    }
    m_advice = advise(m_program);
    m_seen = std::move(now);
    return true;
}

}  // namespace haldrim
