/*
 * Relays bytes between each client and its own upstream connection, and spoils the exchange chosen
 * by marker and count. fromClient() counts the matching data over all connections and either
 * answers it itself or marks the connection; fromUpstream() later acts on that mark. Everything
 * runs through socket signals, so the event loop must be running.
 */
#include "faultproxy.h"

#include <QTcpSocket>

FaultProxy::FaultProxy(quint16 upstreamPort, QByteArray marker, int cutAt, Fault fault, int status)
    : m_upstreamPort(upstreamPort)
    , m_marker(std::move(marker))
    , m_cutAt(cutAt)
    , m_fault(fault)
    , m_status(status)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &FaultProxy::accept);
}

QUrl FaultProxy::through(QUrl url) const
{
    url.setPort(m_server.serverPort());
    return url;
}

void FaultProxy::accept()
{
    while (QTcpSocket* client = m_server.nextPendingConnection()) {
        // As a child of the client socket, the upstream socket is deleted together with it.
        auto* upstream = new QTcpSocket(client);
        upstream->connectToHost(QHostAddress::LocalHost, m_upstreamPort);
        connect(client, &QTcpSocket::readyRead, client, [this, client, upstream] { fromClient(client, upstream); });
        // The client may send before the upstream connection stands. fromClient() leaves such data
        // in the socket's buffer, and this call picks it up.
        connect(upstream, &QTcpSocket::connected, client, [this, client, upstream] { fromClient(client, upstream); });
        connect(upstream, &QTcpSocket::readyRead, client, [this, client, upstream] { fromUpstream(client, upstream); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        // A later socket may get the same address, so the marks must go with the old one.
        connect(client, &QObject::destroyed, this, [this, client] {
            m_doomed.remove(client);
            m_refused.remove(client);
        });
    }
}

void FaultProxy::fromClient(QTcpSocket* client, QTcpSocket* upstream)
{
    if (upstream->state() != QAbstractSocket::ConnectedState)
        return;
    const QByteArray data = client->readAll();
    if (m_refused.value(client))
        return;
    if (!m_marker.isEmpty() && data.contains(m_marker)) {
        ++m_seen;
        if (m_fault == Fault::Refuse && m_seen == m_cutAt) {
            m_refused.insert(client, true);
            m_cut = true;
            client->write(QByteArray("HTTP/1.1 ") + QByteArray::number(m_status)
                + " Refused\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            // The server never hears of it; the connection ends with the client's.
            client->disconnectFromHost();
            return;
        }
        // With m_cutAt 2, Cut marks the second match and all after it, but Stall only the second.
        // A refused match has already returned above.
        if (m_fault == Fault::Cut ? m_seen >= m_cutAt : m_seen == m_cutAt)
            m_doomed.insert(client, true);
    }
    upstream->write(data);
}

void FaultProxy::fromUpstream(QTcpSocket* client, QTcpSocket* upstream)
{
    const QByteArray data = upstream->readAll();
    if (!m_doomed.value(client)) {
        client->write(data);
        return;
    }
    // The answer is dropped but both connections stay open, so the client goes on waiting.
    if (m_fault == Fault::Stall) {
        m_stalled = true;
        return;
    }
    // Half of what came, then the line goes dead.
    client->write(data.left(qMax<qsizetype>(1, data.size() / 2)));
    m_cut = true;
    upstream->abort();
    client->disconnectFromHost();
}
