// Gives a widget class its own accessibility interface.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace plenora {

// Registers Interface for widgets of exactly the class Widget, once per
// process. Call it before the widget can be asked for: an interface once made
// is kept for the widget's life.
template <class Widget, class Interface>
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className == QLatin1String(Widget::staticMetaObject.className()))
                if (auto *widget = qobject_cast<Widget *>(object))
                    return new Interface(widget);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}

// A widget that a screen reader sees in the given role, with the widget's
// own accessible name and description.
template <QAccessible::Role Role>
class RoleAccessible : public QAccessibleWidget {
public:
    explicit RoleAccessible(QWidget *widget) : QAccessibleWidget(widget, Role) {}
};

} // namespace plenora
