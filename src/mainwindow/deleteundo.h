#pragma once

#include "store/person.h"
#include "store/personidentity.h"

#include <QObject>

#include <vector>

struct WriteResult;
class PersonListModel;
class Session;

// The way back from a delete: before the delete command runs, what it
// would delete is kept (the records as stored, their identities); once the
// book reports exactly those persons removed, `deleted` offers the undo,
// which puts them back byte for byte where they stood.
class DeleteUndo : public QObject {
    Q_OBJECT

public:
    DeleteUndo(Session& session, PersonListModel& list, QObject* parent = nullptr);

    // Right before the delete command, which may still be refused or cancelled.
    void prepare();
    // Puts the deleted persons back and makes the first of them current;
    // throws FileError as every write.
    [[nodiscard]] WriteResult restore();

signals:
    // «Smazáno: Novák Jan.»
    void deleted(const QString& message);

private:
    void follow(const IdList& removed);

    Session& m_session;
    PersonListModel& m_list;
    IdList m_listOrder;
    std::vector<Record> m_records;
    std::vector<PersonIdentity> m_identities;
    bool m_offered = false;
};
