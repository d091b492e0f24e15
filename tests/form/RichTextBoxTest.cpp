/*
 * Checks that a rich text box starts without RTF, then shares the document assigned to it,
 * notifies its observer and counts assignments in its revision.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "RecordingObserver.h"
#include "form/Controls.h"

#include "core/RtfWriter.h"

namespace haldrim {
namespace {

TEST(RichTextBoxTest, HoldsNoRtfUntilADocumentIsAssigned) {
    RichTextBox box("box");
    EXPECT_EQ(box.textRTF(), "");
    EXPECT_EQ(box.document(), RichDocument{});
}

TEST(RichTextBoxTest, ShowsTheAssignedDocumentAndItsRtf) {
    test::RecordingObserver observer;
    RichTextBox box("box");
    box.setObserver(&observer);
    RichDocument document;
    document.appendText("Tie!", true);
    const auto shared = std::make_shared<const RichDocument>(document);

    box.setDocument(shared);
    // Comparing addresses shows that the box holds the shared document itself and not a copy.
    EXPECT_EQ(&box.document(), shared.get());
    EXPECT_EQ(box.textRTF(), std::string(RtfHeader) + "\\b1 Tie!\\b0}");
    EXPECT_EQ(observer.changed, std::vector<Control*>{&box});
    EXPECT_EQ(box.revision(), 1U);

    // An assigned empty document still gives the header and a closing brace, unlike a box that
    // never had one.
    box.setDocument(std::make_shared<const RichDocument>());
    EXPECT_EQ(box.textRTF(), std::string(RtfHeader) + "}");
    EXPECT_EQ(box.revision(), 2U);
}

}  // namespace
}  // namespace haldrim
