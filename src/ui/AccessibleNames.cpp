/*
 * Works out spoken names for controls from where they stand, because a box holds no caption of its
 * own. accessibleNames sorts the controls into one Container per parent and names captioned
 * controls at once. When all are in, each Container looks for a label on the box's row and a
 * heading above its column, and falls back on the caption of an enclosing frame. Rows makes the
 * search along a row quick. Moving a label or box in a layout can therefore change what is spoken.
 */
#include "ui/AccessibleNames.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "form/MainForm.h"

namespace haldrim {

namespace {

// A heading and the boxes of its column start within a pixel or so of each
// other; one below another may overlap it by a pixel.
constexpr float kColumnAllowance = 150.0F;
constexpr float kOverlapAllowance = 15.0F;
// A heading is one line; a note of several lines heads no column.
constexpr float kHeadingHeight = 300.0F;

using Controls = std::vector<const Control*>;

float bottom(const Control& control) {
    return control.geometry().top + control.geometry().height;
}

float right(const Control& control) {
    return control.geometry().left + control.geometry().width;
}

float middle(const Control& control) {
    return control.geometry().top + control.geometry().height / 2.0F;
}

// Only labels with the shared static name count. A label with a name of its own is never used to
// name a box, wherever it stands.
bool isStaticLabel(const Control& control) {
    return control.kind() == ControlKind::Label && control.name() == kStaticLabelName;
}

// The text a control shows for itself, empty for a box.
std::string_view captionOf(const Control& control) {
    switch (control.kind()) {
        case ControlKind::Label:
            return static_cast<const Label&>(control).caption();
        case ControlKind::CommandButton:
            return static_cast<const CommandButton&>(control).caption();
        case ControlKind::CheckBox:
            return static_cast<const CheckBox&>(control).caption();
        case ControlKind::OptionButton:
            return static_cast<const OptionButton&>(control).caption();
        case ControlKind::Frame:
            return static_cast<const Frame&>(control).caption();
        default:
            return {};
    }
}

bool isBox(const Control& control) {
    switch (control.kind()) {
        case ControlKind::TextBox:
        case ControlKind::RichTextBox:
        case ControlKind::ComboBox:
            return true;
        default:
            return false;
    }
}

// Anything one types into or ticks separates a box from a label before it;
// a button between does not ("Roll [0 to 0] [Roll] [box]").
bool isField(const Control& control) {
    return isBox(control) || control.kind() == ControlKind::CheckBox ||
           control.kind() == ControlKind::OptionButton;
}

// Trims blanks, then a single closing colon, then blanks that stood before the colon, so "Name of
// Army : " is read as "Name of Army". A caption of nothing but blanks and a colon comes out empty
// and counts as no name.
std::string spoken(std::string_view caption) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!caption.empty() && isBlank(caption.back())) {
        caption.remove_suffix(1);
    }
    if (!caption.empty() && caption.back() == ':') {
        caption.remove_suffix(1);
    }
    while (!caption.empty() && isBlank(caption.back())) {
        caption.remove_suffix(1);
    }
    while (!caption.empty() && isBlank(caption.front())) {
        caption.remove_prefix(1);
    }
    return std::string(caption);
}

// The controls of one container sorted by their tops, so that those on the
// row through a point are found without looking at every other row.
class Rows {
public:
    void add(const Control& control) {
        m_controls.push_back(&control);
        // The greatest height tells forEachOnRow how far above a point a control may start and
        // still reach it.
        m_tallest = std::max(m_tallest, control.geometry().height);
    }

    // Has to run after the last add and before forEachOnRow, whose binary search needs the
    // controls in order of their tops.
    void sort() {
        std::sort(m_controls.begin(), m_controls.end(),
                  [](const Control* a, const Control* b) { return a->geometry().top < b->geometry().top; });
    }

    // Visits the controls whose top and bottom enclose y, edges included. With y = 1000 and a
    // tallest control of 315, the search starts at top 685, as anything higher ends above y, and
    // stops after top 1000. The bottom is still checked, since shorter controls in that range may
    // end too early.
    template <typename Visit>
    void forEachOnRow(float y, Visit visit) const {
        auto it = std::lower_bound(m_controls.begin(), m_controls.end(), y - m_tallest,
                                   [](const Control* c, float top) { return c->geometry().top < top; });
        for (; it != m_controls.end() && (*it)->geometry().top <= y; ++it) {
            if (bottom(**it) >= y) {
                visit(**it);
            }
        }
    }

private:
    Controls m_controls;
    float m_tallest = 0.0F;
};

// The controls of one parent, kept in overlapping groups by the part they can play: boxes to be
// named, sources of row labels, column headings and fields that separate. All must be added before
// name() is called.
class Container {
public:
    // A hidden control neither names nor separates.
    void add(const Control& control) {
        // Comes before the test for visibility, so a hidden box still gets a name although it does
        // not separate others.
        if (isBox(control)) {
            m_boxes.push_back(&control);
        }
        if (!control.visible()) {
            return;
        }
        // A check box may name the box that follows it, and is also a field that cuts that box off
        // from labels further left.
        if (isStaticLabel(control) || control.kind() == ControlKind::CheckBox) {
            m_sources.add(control);
        }
        if (isStaticLabel(control) && control.geometry().height <= kHeadingHeight) {
            m_headings.push_back(&control);
        }
        if (isField(control)) {
            m_fields.add(control);
        }
    }

    void name(std::unordered_map<const Control*, std::string>& names) {
        m_sources.sort();
        m_fields.sort();
        std::unordered_map<const Control*, const Control*> rowLabels;
        std::unordered_set<const Control*> naming;
        // The row labels of all boxes are found first, because columnHeading must know each label
        // in use on a row. In a single pass, a label naming a box further on could be mistaken for
        // the heading of an earlier one.
        for (const Control* box : m_boxes) {
            if (const Control* label = rowLabel(*box)) {
                rowLabels[box] = label;
                naming.insert(label);
            }
        }
        for (const Control* box : m_boxes) {
            std::string name;
            if (const Control* heading = columnHeading(*box, naming)) {
                name = spoken(captionOf(*heading));
            }
            const auto found = rowLabels.find(box);
            // Under a heading the row's first label counts though fields
            // stand between: "# of Soldiers #1".
            const Control* label = found != rowLabels.end() ? found->second
                                   : name.empty()           ? nullptr
                                                            : rowStart(*box);
            if (label != nullptr) {
                const std::string text = spoken(captionOf(*label));
                name = name.empty() ? text : name + " " + text;
            }
            if (name.empty()) {
                // Reached only when neither a heading nor a row label gave any text; the name
                // stays empty if no frame has a caption either.
                name = frameCaption(*box);
            }
            names[box] = std::move(name);
        }
    }

private:
    const Control* rowLabel(const Control& box) const {
        // The middle of the box is the test line, so a label whose top differs a little from the
        // box's still counts as being on its row.
        const float y = middle(box);
        const Control* nearest = nullptr;
        m_sources.forEachOnRow(y, [&](const Control& source) {
            // The label must start left of the box, but may run underneath it as long as it ends
            // no more than 15 past the box's right edge. Of several, the one starting furthest
            // right is nearest.
            const bool before = source.geometry().left < box.geometry().left &&
                                right(source) <= right(box) + kOverlapAllowance;
            if (before && (nearest == nullptr || source.geometry().left > nearest->geometry().left)) {
                nearest = &source;
            }
        });
        if (nearest == nullptr) {
            return nullptr;
        }
        // A field that starts strictly between the label and the box claims the label. The box
        // then gets no row label at all; labels further left are not tried, since the same field
        // would stand between.
        bool separated = false;
        m_fields.forEachOnRow(y, [&](const Control& field) {
            const float left = field.geometry().left;
            if (&field != nearest && &field != &box && left > nearest->geometry().left &&
                left < box.geometry().left) {
                separated = true;
            }
        });
        return separated ? nullptr : nearest;
    }

    // The leftmost static label on the row, whatever fields stand between. Check boxes are passed
    // over here, as they belong to their own line of input.
    const Control* rowStart(const Control& box) const {
        const Control* first = nullptr;
        m_sources.forEachOnRow(middle(box), [&](const Control& source) {
            if (isStaticLabel(source) && source.geometry().left < box.geometry().left &&
                (first == nullptr || source.geometry().left < first->geometry().left)) {
                first = &source;
            }
        });
        return first;
    }

    // A label that names a box on its own row heads no column.
    const Control* columnHeading(const Control& box, const std::unordered_set<const Control*>& naming) const {
        const Control* nearest = nullptr;
        for (const Control* label : m_headings) {
            // A heading that ends at 480 fits a box whose top is 480, or 465 at the least. Left
            // edges may differ by up to 150 either way, and of several fitting labels the lowest,
            // closest to the box, wins.
            const bool above = bottom(*label) <= box.geometry().top + kOverlapAllowance;
            const bool aligned = std::abs(label->geometry().left - box.geometry().left) <= kColumnAllowance;
            if (above && aligned && naming.count(label) == 0 &&
                (nearest == nullptr || bottom(*label) > bottom(*nearest))) {
                nearest = label;
            }
        }
        return nearest;
    }

    static std::string frameCaption(const Control& box) {
        // Goes outwards from the innermost frame, past those without a caption, so the closest
        // captioned one gives the name.
        for (const Control* frame = box.parent(); frame != nullptr; frame = frame->parent()) {
            if (std::string name = spoken(captionOf(*frame)); !name.empty()) {
                return name;
            }
        }
        return {};
    }

    Rows m_sources;
    Rows m_fields;
    Controls m_headings;
    Controls m_boxes;
};

}  // namespace

std::unordered_map<const Control*, std::string> accessibleNames(const std::vector<Control*>& controls) {
    std::unordered_map<const Control*, Container> containers;
    std::unordered_map<const Control*, std::string> names;
    for (const Control* control : controls) {
        // Positions are compared only among controls with the same parent. Those without one share
        // the entry for nullptr.
        containers[control->parent()].add(*control);
        // Boxes are left to the Containers, which need every neighbour first. A control of another
        // kind that takes the focus but has no caption gets an empty name.
        if (takesFocus(control->kind()) && !isBox(*control)) {
            names[control] = spoken(captionOf(*control));
        }
    }
    for (auto& [parent, container] : containers) {
        container.name(names);
    }
    return names;
}

std::unordered_map<const Control*, std::string> accessibleNames(const MainForm& form) {
    return accessibleNames(form.controls());
}

}  // namespace haldrim
