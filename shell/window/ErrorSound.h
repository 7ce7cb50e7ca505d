// SPDX-License-Identifier: GPL-3.0-or-later
// The error sound of a refused number: the desktop's "dialog-error" sound, played to its
// end before the call returns, or the terminal bell when no sound server is ready. The
// connection to the sound server is opened once, off the UI thread, and every wait is
// bounded, so a stalled or vanished server never freezes the window.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace sudoku {

// What the error sound needs of a sound system. Open and Play may block for as long as
// the server takes; they only ever run on the sound's own thread.
class ISoundBackend {
public:
    virtual ~ISoundBackend() = default;
    virtual bool Open() = 0;
    // Starts sound number id; finished(id) runs, on any thread, once it has ended.
    virtual bool Play(std::uint32_t id, std::function<void(std::uint32_t)> finished) = 0;
    // How long the sound lasts.
    virtual std::chrono::milliseconds Length() = 0;
};

// The slack granted beyond the sound's own length before the window goes on.
inline constexpr std::chrono::milliseconds ErrorSoundSlack{200};

class TErrorSound {
public:
    explicit TErrorSound(std::unique_ptr<ISoundBackend> backend);
    // Lets the sound thread run on by itself if it is still stuck in the server.
    ~TErrorSound();
    TErrorSound(const TErrorSound&) = delete;
    TErrorSound& operator=(const TErrorSound&) = delete;

    // Opens the backend on the sound thread; returns at once. Later calls do nothing.
    void Start();
    // Plays the sound and waits for its end, at most its length plus ErrorSoundSlack.
    // False, without waiting, when the backend is not open (yet), failed, or is still
    // busy with an earlier sound.
    bool PlayAndWait();

private:
    struct TState;
    std::shared_ptr<TState> state_;
};

// The desktop's sound through libcanberra, with the length of the theme's "dialog-error".
std::unique_ptr<ISoundBackend> CanberraBackend();
// The length of an Ogg Vorbis or WAV file; zero when it cannot be read.
std::chrono::milliseconds SoundFileLength(const char* path);

// The game's one error sound: Start at start-up, then PlayErrorSoundAndWait for every
// refused number (the bell when the sound cannot play).
void StartErrorSound();
void PlayErrorSoundAndWait();

} // namespace sudoku
