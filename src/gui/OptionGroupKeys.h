#pragma once

#include <QObject>
#include <unordered_map>
#include <vector>

class QWidget;

namespace haldrim {

class FormBinder;
class OptionButton;
class OptionGroup;

// Makes each option group one Tab stop, its selected option (or
// its first), and lets the arrow keys select within the group as a click
// does.
class OptionGroupKeys : public QObject {
    Q_OBJECT

public:
    OptionGroupKeys(std::vector<const OptionGroup*> groups, FormBinder& binder);

    // Watches the keys of every option's widget; again when options arrive.
    void attach();
    // Moves each group's Tab stop to its selected option.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Member {
        const OptionGroup* group;
        const OptionButton* option;
    };

    std::vector<const OptionGroup*> m_groups;
    FormBinder& m_binder;
    std::unordered_map<const QObject*, Member> m_members;
};

}  // namespace haldrim
