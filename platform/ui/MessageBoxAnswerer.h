// The answerer that tests install in place of real message boxes: it records every box asked for and
// answers with the answers queued for it, then with its default answer.
#pragma once
#include "platform/ui/MessageBox.h"

#include <deque>
#include <mutex>
#include <vector>

class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(int defaultAnswer = IDOK);
    ~MessageBoxAnswerer(); // puts back the hook that was there before
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    // Answers for the next boxes, in order; once used up the default answer applies.
    void Queue(int answer);
    void SetDefault(int answer);

    std::vector<MessageBoxRequest> Boxes() const;
    std::size_t Count() const;
    // The text of the last box; empty when none was asked for.
    std::string LastText() const;
    void Clear();

private:
    int Answer(const MessageBoxRequest& request);

    mutable std::mutex lock_;
    int default_;
    std::deque<int> queued_;
    std::vector<MessageBoxRequest> boxes_;
    MessageBoxHook previous_;
};
