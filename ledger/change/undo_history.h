#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "ledger/change/book_change.h"
#include "store/data_dir.h"

namespace ledger {

// The changes of this run that can still be taken back, newest last; record() makes what one
// command wrote one step.
class UndoHistory {
public:
    // Steps kept; beyond them the oldest goes.
    static constexpr size_t kSteps = 100;

    // Runs the command; what it wrote, as its result's `written` lists it, becomes the newest
    // step, under the name that the message of taking it back uses (「12/20 パン 380 の登録」).
    // A command that wrote nothing, or put every file back after a failure, adds no step.
    template <typename Command>
    auto record(const QString& name, Command&& command) {
        auto result = command();
        add(name, result.written);
        return result;
    }

    bool empty() const { return steps_.empty(); }
    // Forgets every step: after the book was replaced as a whole (a restore), taking a step
    // back would write bytes of the book that is gone.
    void clear();
    // Told after each step added or taken back.
    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

    // What taking back did, and the message for the window.
    struct Undone {
        bool done = false;
        QString message;
    };
    // Puts every file of the newest step back to its bytes before and removes those the step
    // created, all or nothing through the journal. Refused, with nothing written and the step
    // kept, when a file no longer holds exactly what the step wrote.
    Undone takeBack(const store::DataDir& dir);

private:
    struct Step {
        QString name;
        std::vector<WrittenFile> files;
    };

    void add(const QString& name, const std::vector<WrittenFile>& written);

    std::deque<Step> steps_;
    std::function<void()> listener_;
};

}  // namespace ledger
