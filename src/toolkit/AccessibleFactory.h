#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>

// Has Qt's accessibility describe every widget of class `Widget` by an
// `Interface` made from it. Called where such a widget is made; only the first
// call registers anything.
template <typename Widget, typename Interface>
void UseAccessible() {
    static const bool registered = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className != QLatin1String(Widget::staticMetaObject.className()) || object == nullptr) return nullptr;
            return new Interface(static_cast<Widget*>(object));
        });
        return true;
    }();
    (void)registered;
}
