// The instance selection dialog's opener (dialog type 43): the least the task
// go-there helper needs. It records what it was asked. Main thread only.
#pragma once

class SBattleSelectUI {
public:
    static constexpr int kDialogType = 43;

    // An id of 0 or more is the instance to show; arrow: its arrow shows.
    // Switches to the dialog when one is current (pushBack, cleanup as
    // given), else opens it.
    static void show(int id, bool pushBack, bool arrow, bool cleanup);
    static int getRequestedId() { return s_id; }
    static bool getRequestedArrow() { return s_arrow; }
    static int getShowCount() { return s_count; }
    static void resetRequests();

private:
    static int s_id;
    static bool s_arrow;
    static int s_count;
};
