#pragma once

#include "core/RichDocument.h"

class QTextDocument;
class QTextEdit;

namespace haldrim {

// Replaces the content of target with source: one block per paragraph, one
// fragment per run. The document's font is mapped by family and name to a
// generic face that every Linux desktop resolves.
void fillTextDocument(QTextDocument& target, const RichDocument& source);

// Shows a document in a rich-text box.
void showRichText(QTextEdit& view, const RichDocument& document);

}  // namespace haldrim
