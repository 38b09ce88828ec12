#pragma once

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A TCP proxy on 127.0.0.1 in front of a real server that, at the n-th
// request whose text holds a marker, either cuts the connection in the
// middle of the answer to it and to every later one (Qt sends a request
// again once), as a network that fails during a sync does, or withholds the
// server's whole answer to that one request, as a server hanging after it
// did the work, or answers that one request itself with an error status
// (Refuse), as a server that will not do it; the other requests pass.
class FaultProxy : public QObject {
public:
    enum class Fault { Cut, Stall, Refuse };

    // `status`: the answer of Refuse.
    FaultProxy(quint16 upstreamPort, QByteArray marker, int cutAt, Fault fault = Fault::Cut, int status = 403);

    // `url` with the proxy's port.
    [[nodiscard]] QUrl through(QUrl url) const;
    [[nodiscard]] bool cut() const { return m_cut; }
    // The server has answered the stalled request, and the answer is held back.
    [[nodiscard]] bool stalled() const { return m_stalled; }

private:
    void accept();
    void fromClient(QTcpSocket* client, QTcpSocket* upstream);
    void fromUpstream(QTcpSocket* client, QTcpSocket* upstream);

    quint16 m_upstreamPort;
    QByteArray m_marker;
    int m_cutAt;
    Fault m_fault;
    int m_status;
    int m_seen = 0;
    bool m_cut = false;
    bool m_stalled = false;
    // The connections whose next answer is cut.
    QHash<QTcpSocket*, bool> m_doomed;
    // The connections answered by the proxy: what else comes on them is dropped.
    QHash<QTcpSocket*, bool> m_refused;
    // Last, so that its connections, going with it, still find the tables above.
    QTcpServer m_server;
};
