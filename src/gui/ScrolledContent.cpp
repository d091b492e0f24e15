/*
 * Builds the scroll area and returns the still empty widget inside it, on which the caller sets
 * its layout.
 */
#include "gui/ScrolledContent.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace haldrim {

QWidget& scrolledContent(QWidget& window) {
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("scrolledContent"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* content = new QWidget(area);
    area->setWidget(content);
    // Takes the window's one layout slot, so the window must not have a layout yet.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return *content;
}

}  // namespace haldrim
