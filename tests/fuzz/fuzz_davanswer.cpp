// Whatever a server answers to a listing or a multiget: the multistatus
// read, and every calendar object in it read as an event and written back.

#include "exchange/icscalendar.h"
#include "sync/davxml.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString problem;
    const std::optional<DavXml::Multistatus> answer = DavXml::readMultistatus(bytes, &problem);
    // A calendar object on its own, as a GET of one event gives it.
    QList<QByteArray> calendars { bytes };
    if (answer) {
        for (const DavXml::Response& response : answer->responses)
            calendars.append(response.calendarData);
    } else if (problem.isEmpty()) {
        std::abort();
    }
    const QDateTime stamp(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC);
    for (const QByteArray& calendar : calendars) {
        const std::optional<IcsYearlyEvent> event = IcsCalendar::readYearlyEvent(calendar);
        if (event)
            (void)IcsCalendar::singleEvent(*event, stamp);
    }
    return 0;
}
