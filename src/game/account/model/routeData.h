#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

enum class ServerState { test = 0, good = 1, full = 2, maintenance = 3 };

struct SocketAddress {
    std::string server;
    int port = 0;
};
RECORD(SocketAddress, server, port)

struct ServerRecord {
    std::string id;
    std::string name;
    ServerState state = ServerState::good;
    std::string http;
    SocketAddress socket;
    double priority = 0;
    int random = 0;  ///< 1 for a candidate for the first place of the list.
    std::optional<double> testShowVer;
    std::string mergeIds;  ///< JSON text: the ids of the servers merged into this one.
    std::string ZoneId;
    int noticestate = 0;
    std::string noticeurl;

    bool hasMerged(const std::string& serverId) const;
};
RECORD(ServerRecord, id, name, state, http, socket, priority, random, testShowVer, mergeIds, ZoneId, noticestate,
       noticeurl)

struct RouteRoot {
    std::vector<ServerRecord> servers;
    std::string version;  ///< JSON text: the accepted client versions.
    std::string syncurl;
    std::string tokenurl;
    std::string qq;  ///< JSON text: the official group and the customer-service number.
    int noticestate = 0;
    std::string noticeurl;
    std::string updateurl;
};
RECORD(RouteRoot, servers, version, syncurl, tokenurl, qq, noticestate, noticeurl, updateurl)

/// The account service's answer to the server-list request.
struct RouteData {
    RouteRoot Root;
};
RECORD(RouteData, Root)

/// The client's version against those that the route data accepts.
enum class UpdateState { current = 0, offered = 1, required = 2 };
