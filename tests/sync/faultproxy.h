#pragma once

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A TCP proxy on 127.0.0.1 in front of a real server that cuts the
// connection in the middle of the answer to the n-th request whose text
// holds a marker and to every later one (Qt sends a request again once), as
// a network that fails during a sync does.
class FaultProxy : public QObject {
public:
    FaultProxy(quint16 upstreamPort, QByteArray marker, int cutAt);

    // `url` with the proxy's port.
    [[nodiscard]] QUrl through(QUrl url) const;
    [[nodiscard]] bool cut() const { return m_cut; }

private:
    void accept();
    void fromClient(QTcpSocket* client, QTcpSocket* upstream);
    void fromUpstream(QTcpSocket* client, QTcpSocket* upstream);

    quint16 m_upstreamPort;
    QByteArray m_marker;
    int m_cutAt;
    int m_seen = 0;
    bool m_cut = false;
    QTcpServer m_server;
    // The connections whose next answer is cut.
    QHash<QTcpSocket*, bool> m_doomed;
};
