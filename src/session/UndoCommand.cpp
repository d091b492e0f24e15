#include "session/UndoCommand.h"

#include "form/MainForm.h"

namespace haldrim {

void showActionTab(MainForm& form, int tab) {
    if (form.selectedTab() != tab) {
        form.TabStrip.select(tab);
    }
}

}  // namespace haldrim
