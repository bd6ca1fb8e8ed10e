// Small builders shared by the window layouts: a table's text, a named
// control at its place, and a panel with the standard raised one-pixel bevel.
#pragma once

#include <QFrame>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string_view>

// A text of the form's tables, which are UTF-8.
inline QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

template <typename Widget>
Widget *Make(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1StringView(name));
    widget->setGeometry(geometry);
    return widget;
}

inline QFrame *MakePanel(QWidget *parent, const char *name, const QRect &geometry)
{
    QFrame *panel = Make<QFrame>(parent, name, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}
