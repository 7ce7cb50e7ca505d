#include "ErrorSound.h"

#include <QApplication>

#include <atomic>
#include <canberra.h>
#include <chrono>
#include <thread>

namespace sudoku {

namespace {

std::atomic<bool> soundFinished{false};

void OnFinished(ca_context*, uint32_t, int, void*) {
    soundFinished = true;
}

// One context for the whole run; opening it costs a round trip to the sound server.
ca_context* Context() {
    static ca_context* context = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS) return static_cast<ca_context*>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Sudoku", nullptr);
        if (ca_context_open(c) != CA_SUCCESS) {
            ca_context_destroy(c);
            return static_cast<ca_context*>(nullptr);
        }
        return c;
    }();
    return context;
}

} // namespace

void PlayErrorSoundAndWait() {
    ca_context* context = Context();
    if (context != nullptr) {
        ca_proplist* props = nullptr;
        ca_proplist_create(&props);
        ca_proplist_sets(props, CA_PROP_EVENT_ID, "dialog-error");
        ca_proplist_sets(props, CA_PROP_EVENT_DESCRIPTION, "Fehler");
        soundFinished = false;
        const int result = ca_context_play_full(context, 1, props, OnFinished, nullptr);
        ca_proplist_destroy(props);
        if (result == CA_SUCCESS) {
            // The sound is short; the limit only guards against a server that never reports back.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (!soundFinished && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
    }
    QApplication::beep();
}

} // namespace sudoku
