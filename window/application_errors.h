// The application's one error path: failures caught where Qt calls into the
// program are shown in a modal stop box captioned with the application's
// title, and the program goes on.
#pragma once

#include <QString>

#include <utility>

// The message as the box shows it: a full stop is added when its last
// character sorts after ".".
QString ErrorBoxText(const QString &message);

// The modal error box: the application's title as caption, a stop icon and a
// single OK button. Ctrl+C in it copies the message.
void ShowApplicationError(const QString &message);

// Runs `work`; a failure it raises ends it there and goes to the error box.
// Nothing unwinds into Qt's frames.
template <typename Work>
void Guarded(Work &&work) noexcept;

// A slot for connect(): calls `handler` on `object` through Guarded.
template <typename Object>
auto GuardedSlot(Object *object, void (Object::*handler)())
{
    return [object, handler] { Guarded([object, handler] { (object->*handler)(); }); };
}

void ReportCurrentException() noexcept;

template <typename Work>
void Guarded(Work &&work) noexcept
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        ReportCurrentException();
    }
}
