// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/ErrorSound.h"

#include <QApplication>

#include <algorithm>
#include <canberra.h>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sudoku {

// Plays the refused-number sound on a detached thread and lets the caller wait for its end with a
// time limit. Start launches Run, which opens the backend and then serves one request at a time;
// PlayAndWait posts a request under the mutex and sleeps until Finished reports the end of that
// sound or the deadline passes. Both sides share this state and its single condition variable, and
// the thread's own reference keeps it alive. The deadline comes from the length of the theme's
// sound file, read from its Ogg or WAV headers.
struct TErrorSound::TState {
    std::unique_ptr<ISoundBackend> backend;
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool open = false;
    bool requested = false; // a sound waits for the thread
    bool inPlay = false;    // the thread is inside the backend's Play
    bool sounding = false;  // sound number current has not ended yet
    std::uint32_t current = 0;
    std::chrono::milliseconds length{0};

    void Run() {
        // Open and Length run before the mutex is taken, so PlayAndWait meanwhile sees open as
        // false and returns at once instead of blocking.
        const bool ok = backend->Open();
        const std::chrono::milliseconds soundLength = ok ? backend->Length() : std::chrono::milliseconds(0);
        std::unique_lock lock(mutex);
        open = ok;
        length = soundLength;
        // If opening failed, the loop is skipped and the thread ends; open stays false, so every
        // later PlayAndWait returns false.
        while (ok) {
            changed.wait(lock, [this] { return requested; });
            requested = false;
            inPlay = true;
            const std::uint32_t id = current;
            // The mutex must be free during Play: the callback locks it, and a waiting PlayAndWait
            // needs it back to return at its deadline.
            lock.unlock();
            // The thread keeps the state alive, so the callback may come at any time.
            const bool played = backend->Play(id, [this](std::uint32_t done) { Finished(done); });
            lock.lock();
            inPlay = false;
            if (!played) Finished(id, lock);
        }
    }

    void Finished(std::uint32_t id) {
        std::unique_lock lock(mutex);
        Finished(id, lock);
    }

    // For callers that already hold the mutex, as Run does after a failed Play; locking it a
    // second time would deadlock. The lock parameter only shows that it is held.
    void Finished(std::uint32_t id, std::unique_lock<std::mutex>&) {
        // The end of a sound given up on earlier must not end the one playing now.
        if (id != current) return;
        sounding = false;
        changed.notify_all();
    }
};

TErrorSound::TErrorSound(std::unique_ptr<ISoundBackend> backend) : state_(std::make_shared<TState>()) {
    state_->backend = std::move(backend);
}

TErrorSound::~TErrorSound() = default;

void TErrorSound::Start() {
    std::lock_guard lock(state_->mutex);
    if (state_->started) return;
    state_->started = true;
    // Detached: a server that never answers must not hold up the end of the program.
    std::thread([state = state_] { state->Run(); }).detach();
}

bool TErrorSound::PlayAndWait() {
    std::unique_lock lock(state_->mutex);
    // A thread still stuck in the server with an earlier sound cannot take another one.
    if (!state_->open || state_->inPlay || state_->requested) return false;
    // A new number for each sound makes late callbacks harmless: if sound 1 timed out and sound 2
    // is playing, Finished(1) no longer matches current and is ignored.
    const std::uint32_t id = ++state_->current;
    state_->requested = true;
    state_->sounding = true;
    state_->changed.notify_all();
    // A sound of 500 ms gives up after 700 ms. The steady clock keeps the limit unaffected by
    // changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + state_->length + ErrorSoundSlack;
    state_->changed.wait_until(lock, deadline, [&] { return !state_->sounding || state_->current != id; });
    state_->sounding = false;
    return true;
}

namespace {

// Little-endian, whatever the host's byte order: 44 AC 00 00 gives 0xAC44, or 44100. The top byte
// is widened first, since shifting it by 24 as an int could overflow.
std::uint32_t Le32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}

std::chrono::milliseconds OggLength(const std::vector<unsigned char>& data) {
    // The first packet names the sample rate; the last page's granule position counts the samples.
    static const char vorbis[] = "\x01vorbis";
    const auto header = std::search(data.begin(), data.end(), vorbis, vorbis + 7);
    // The rate lies 12 bytes after the start of the match, behind 7 bytes of signature, 4 of
    // version and 1 of channel count, so 16 bytes must remain.
    if (header == data.end() || data.end() - header < 16) return {};
    const std::uint32_t rate = Le32(&*header + 12);
    static const char capture[] = "OggS";
    const auto last = std::find_end(data.begin(), data.end(), capture, capture + 4);
    if (rate == 0 || last == data.end() || data.end() - last < 14) return {};
    std::uint64_t samples = 0;
    // The granule position is 8 bytes, low byte first, at offset 6 of the page; reading from the
    // highest byte down assembles it.
    for (int i = 7; i >= 0; --i)
        samples = samples << 8 | *(last + 6 + i);
    // All bits set means that no packet ends on this page, so it holds no sample count.
    if (samples == ~std::uint64_t(0)) return {};
    // 22050 samples at 44100 per second give 500 ms.
    return std::chrono::milliseconds(samples * 1000 / rate);
}

std::chrono::milliseconds WavLength(const std::vector<unsigned char>& data) {
    std::uint32_t byteRate = 0;
    // Chunks begin after the 12 bytes of RIFF header, each with a 4-byte name and a 4-byte size.
    for (std::size_t at = 12; at + 8 <= data.size();) {
        const std::uint32_t size = Le32(&data[at + 4]);
        if (std::memcmp(&data[at], "fmt ", 4) == 0 && at + 20 <= data.size()) byteRate = Le32(&data[at + 16]);
        // The data size means a duration only once the byte rate is known, so a data chunk ahead
        // of "fmt " is passed over.
        if (std::memcmp(&data[at], "data", 4) == 0 && byteRate > 0)
            return std::chrono::milliseconds(std::uint64_t(size) * 1000 / byteRate);
        // Chunks are padded to even length: a size of 5 moves on by 14 bytes, 8 of them header.
        at += 8 + size + (size & 1);
    }
    return {};
}

} // namespace

std::chrono::milliseconds SoundFileLength(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (data.size() >= 12 && std::memcmp(data.data(), "OggS", 4) == 0) return OggLength(data);
    if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 &&
        std::memcmp(&data[8], "WAVE", 4) == 0)
        return WavLength(data);
    return {};
}

namespace {

// The theme's "dialog-error" where the desktop keeps its sounds.
std::chrono::milliseconds DialogErrorLength() {
    std::vector<std::string> dirs;
    if (const char* home = std::getenv("XDG_DATA_HOME"); home != nullptr && *home != '\0')
        dirs.emplace_back(home);
    else if (const char* user = std::getenv("HOME"); user != nullptr)
        dirs.push_back(std::string(user) + "/.local/share");
    std::string system = "/usr/local/share:/usr/share";
    if (const char* list = std::getenv("XDG_DATA_DIRS"); list != nullptr && *list != '\0') system = list;
    // Splits at colons and skips empty entries. Without a further colon, to is clamped to the end,
    // and from then steps past it and ends the loop.
    for (std::size_t from = 0; from <= system.size();) {
        const std::size_t to = std::min(system.find(':', from), system.size());
        if (to > from) dirs.push_back(system.substr(from, to - from));
        from = to + 1;
    }
    for (const std::string& dir : dirs)
        for (const char* ext : {".oga", ".ogg", ".wav"}) {
            const std::string path = dir + "/sounds/freedesktop/stereo/dialog-error" + ext;
            // A file that is missing or yields no length counts as zero, and the search goes on
            // with the next candidate.
            if (const auto length = SoundFileLength(path.c_str()); length.count() > 0) return length;
        }
    return {};
}

class TCanberraBackend : public ISoundBackend {
public:
    ~TCanberraBackend() override {
        if (context_ != nullptr) ca_context_destroy(context_);
    }

    bool Open() override {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Sudoku", nullptr);
        if (ca_context_open(context_) != CA_SUCCESS) {
            ca_context_destroy(context_);
            context_ = nullptr;
            return false;
        }
        return true;
    }

    bool Play(std::uint32_t id, std::function<void(std::uint32_t)> finished) override {
        // Set once: canberra may still call back for an earlier sound.
        if (!finished_) finished_ = std::move(finished);
        ca_proplist* props = nullptr;
        if (ca_proplist_create(&props) != CA_SUCCESS) return false;
        // Must name the same sound that DialogErrorLength looks up, or the wait would be measured
        // against another file.
        ca_proplist_sets(props, CA_PROP_EVENT_ID, "dialog-error");
        ca_proplist_sets(props, CA_PROP_EVENT_DESCRIPTION, "Fehler");
        const int result = ca_context_play_full(context_, id, props, &TCanberraBackend::OnFinished, this);
        ca_proplist_destroy(props);
        return result == CA_SUCCESS;
    }

    std::chrono::milliseconds Length() override {
        // A separate flag, so that a length of zero is remembered too and the folders are not
        // searched again.
        if (!lengthKnown_) {
            length_ = DialogErrorLength();
            lengthKnown_ = true;
        }
        return length_;
    }

private:
    // The result code is ignored: a sound that was cancelled or failed also counts as ended and
    // releases the waiter.
    static void OnFinished(ca_context*, std::uint32_t id, int, void* self) {
        static_cast<TCanberraBackend*>(self)->finished_(id);
    }

    ca_context* context_ = nullptr;
    std::function<void(std::uint32_t)> finished_;
    std::chrono::milliseconds length_{0};
    bool lengthKnown_ = false;
};

TErrorSound& DesktopErrorSound() {
    // Never destroyed: the sound thread may still be waiting for the server at exit.
    static auto* sound = new TErrorSound(CanberraBackend());
    return *sound;
}

} // namespace

std::unique_ptr<ISoundBackend> CanberraBackend() {
    return std::make_unique<TCanberraBackend>();
}

void StartErrorSound() {
    DesktopErrorSound().Start();
}

void PlayErrorSoundAndWait() {
    TErrorSound& sound = DesktopErrorSound();
    // Harmless when already started. If this is the first start, the backend is probably not open
    // yet, and the bell stands in.
    sound.Start();
    if (!sound.PlayAndWait()) QApplication::beep();
}

} // namespace sudoku
