#include "session/searchtyping.h"

#include "session/personlistmodel.h"

namespace {

// Longer than the gap between the keys of a fast typist's burst, shorter than
// the user notices.
constexpr int settleMs = 20;

} // namespace

SearchTyping::SearchTyping(PersonListModel& list, QObject* parent)
    : QObject(parent)
    , m_list(list)
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(settleMs);
    connect(&m_wait, &QTimer::timeout, this, &SearchTyping::flush);
}

void SearchTyping::type(const QString& text)
{
    m_text = text;
    if (text.isEmpty()) {
        flush();
        return;
    }
    m_wait.start();
}

void SearchTyping::flush()
{
    m_wait.stop();
    m_list.setSearchText(m_text);
}
