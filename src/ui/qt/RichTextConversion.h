#pragma once

#include <string_view>

#include "core/RichDocument.h"

class QTextDocument;
class QTextEdit;

namespace haldrim {

// Replaces the content of target with source: one block per paragraph, one
// fragment per run. Fonts the document names are mapped by family and name to
// generic faces that every Linux desktop resolves.
void FillTextDocument(QTextDocument& target, const RichDocument& source);

// Shows an RTF document in a rich-text box.
void ShowRtf(QTextEdit& view, std::string_view rtf);

}  // namespace haldrim
