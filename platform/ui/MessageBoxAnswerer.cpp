// Recording message-box answerer for tests: installs itself as the message-box hook for its lifetime.
#include "platform/ui/MessageBoxAnswerer.h"

// Boxes that reach the hook go to Answer, which records the request and picks a reply under lock_;
// the replaced hook is kept for the destructor but not called meanwhile. Nested answerers must be
// destroyed in reverse order, or a stale hook is put back.
MessageBoxAnswerer::MessageBoxAnswerer(int defaultAnswer) : default_(defaultAnswer) {
    previous_ = SetMessageBoxHook([this](const MessageBoxRequest& request) { return Answer(request); });
}

MessageBoxAnswerer::~MessageBoxAnswerer() { SetMessageBoxHook(std::move(previous_)); }

void MessageBoxAnswerer::Queue(int answer) {
    std::lock_guard<std::mutex> lock(lock_);
    queued_.push_back(answer);
}

void MessageBoxAnswerer::SetDefault(int answer) {
    std::lock_guard<std::mutex> lock(lock_);
    default_ = answer;
}

// Returns a copy, so the caller can walk it while further boxes are recorded.
std::vector<MessageBoxRequest> MessageBoxAnswerer::Boxes() const {
    std::lock_guard<std::mutex> lock(lock_);
    return boxes_;
}

std::size_t MessageBoxAnswerer::Count() const {
    std::lock_guard<std::mutex> lock(lock_);
    return boxes_.size();
}

std::string MessageBoxAnswerer::LastText() const {
    std::lock_guard<std::mutex> lock(lock_);
    return boxes_.empty() ? std::string() : boxes_.back().text;
}

// Leaves default_ as last set.
void MessageBoxAnswerer::Clear() {
    std::lock_guard<std::mutex> lock(lock_);
    boxes_.clear();
    queued_.clear();
}

int MessageBoxAnswerer::Answer(const MessageBoxRequest& request) {
    std::lock_guard<std::mutex> lock(lock_);
    boxes_.push_back(request);
    // With IDNO queued and default IDOK, two boxes get 7, then 1.
    if (queued_.empty())
        return default_;
    int answer = queued_.front();
    queued_.pop_front();
    return answer;
}
