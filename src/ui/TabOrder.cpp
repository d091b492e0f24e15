#include "ui/TabOrder.h"

#include <algorithm>
#include <unordered_map>

#include "form/MainForm.h"

namespace haldrim {

namespace {

// Neighbouring rows may overlap by a pixel; that still counts as a gap.
constexpr float kOverlapAllowance = 15.0F;

using Children = std::vector<Control*>;

struct Span {
    float start;
    float end;
};

Span horizontal(const Control& control) {
    const Rect& r = control.geometry();
    return {r.left, r.left + r.width};
}

Span vertical(const Control& control) {
    const Rect& r = control.geometry();
    return {r.top, r.top + r.height};
}

// Splits the children into bands along one axis wherever no child spans the
// gap; returns a single band when there is no such gap.
std::vector<Children> cut(Children children, Span (*axis)(const Control&)) {
    std::stable_sort(children.begin(), children.end(),
                     [axis](const Control* a, const Control* b) { return axis(*a).start < axis(*b).start; });
    std::vector<Children> bands;
    float reach = 0.0F;
    for (Control* child : children) {
        const Span span = axis(*child);
        if (bands.empty() || span.start >= reach - kOverlapAllowance) {
            bands.emplace_back();
            reach = span.end;
        }
        bands.back().push_back(child);
        reach = std::max(reach, span.end);
    }
    return bands;
}

class TabOrderBuilder {
public:
    explicit TabOrderBuilder(const std::vector<Control*>& controls) {
        for (Control* control : controls) {
            m_children[control->parent()].push_back(control);
        }
    }

    std::vector<Control*> build() {
        visitContainer(nullptr);
        return std::move(m_order);
    }

private:
    void visitContainer(const Control* container) {
        const auto found = m_children.find(container);
        if (found != m_children.end()) {
            visitBand(found->second);
        }
    }

    // Rows first, as a page is read; within a row, columns left to right.
    void visitBand(const Children& children) {
        if (children.size() <= 1) {
            for (Control* child : children) {
                visit(*child);
            }
            return;
        }
        for (auto axis : {vertical, horizontal}) {
            std::vector<Children> bands = cut(children, axis);
            if (bands.size() > 1) {
                for (const Children& band : bands) {
                    visitBand(band);
                }
                return;
            }
        }
        // Overlapping controls (a combo box over the end of its check box):
        // top to bottom, then left to right.
        Children ordered = children;
        std::stable_sort(ordered.begin(), ordered.end(), [](const Control* a, const Control* b) {
            const Rect& ra = a->geometry();
            const Rect& rb = b->geometry();
            return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
        });
        for (Control* child : ordered) {
            visit(*child);
        }
    }

    void visit(Control& control) {
        if (takesFocus(control.kind())) {
            m_order.push_back(&control);
        }
        visitContainer(&control);
    }

    std::unordered_map<const Control*, Children> m_children;
    std::vector<Control*> m_order;
};

}  // namespace

std::vector<Control*> tabOrder(const std::vector<Control*>& controls) {
    return TabOrderBuilder(controls).build();
}

std::vector<Control*> tabOrder(const MainForm& form) {
    return tabOrder(form.controls());
}

}  // namespace haldrim
