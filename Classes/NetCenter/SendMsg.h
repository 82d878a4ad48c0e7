// Builds the request records sent to the game server. Each builder makes one
// record in local storage, copies it into a new heap buffer of exactly the
// record's size (allocated with new[]) and stores it in `out`; the result is
// the size. The buffer then belongs to the caller (normally the send queue).
// Main thread, except getSendMsg for the login records and the heartbeat,
// which the connection thread also calls.
#pragma once

class SendMsg {
public:
    SendMsg() = default;
    ~SendMsg() = default;

    // Builds the record registered for `id`; the size, or a value below 1 when
    // nothing was built (`out` is then left alone).
    int getSendMsg(char*& out, int id);
};
