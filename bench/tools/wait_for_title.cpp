// Starts a program and waits until one of its top-level windows carries a
// title that contains TEXT, then prints the milliseconds from the start, the
// window and the program's process id, and leaves the program running.
//
// It listens to the X server's notifications instead of asking it again and
// again: a polling loop of its own would compete with the program it times
// for the server and the processor, and make the start look slower than a
// user sees it.
//
// Usage: wait_for_title TEXT PROGRAM [ARGUMENT...]
// Exit status 1 when the program ends, or 20 s pass, before such a title.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* r) {
  return Reply<T>(r, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, std::string_view name) {
  const auto r = reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name) {
  const auto r = reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr));
  if (!r) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TEXT PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const std::string_view wanted = argv[1];
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const std::uint32_t substructure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &substructure);
  const xcb_atom_t netName = atom(c, "_NET_WM_NAME");  // the round trip also makes the mask take effect

  const auto titled = [&](xcb_window_t window) {
    return property(c, window, netName).find(wanted) != std::string::npos ||
           property(c, window, XCB_ATOM_WM_NAME).find(wanted) != std::string::npos;
  };

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    close(xcb_get_file_descriptor(c));
    // The figures are this tool's only output: a caller that reads them until
    // the end of its output gets it while the program runs on.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(argv[2], argv + 2);
    _exit(127);
  }

  const auto deadline = start + std::chrono::seconds(20);
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (std::chrono::steady_clock::now() < deadline) {
    while (const auto event = reply(xcb_poll_for_event(c))) {
      xcb_window_t window = XCB_WINDOW_NONE;
      switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
          window = reinterpret_cast<const xcb_create_notify_event_t*>(event.get())->window;
          const std::uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE;
          xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &changes);
          break;  // a title set before the mask took effect is read below
        }
        case XCB_PROPERTY_NOTIFY: {
          const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
          if (change->atom == netName || change->atom == XCB_ATOM_WM_NAME) window = change->window;
          break;
        }
        default:
          break;
      }
      if (window != XCB_WINDOW_NONE && titled(window)) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::printf("%lld %u %d\n", static_cast<long long>(ms.count()), window, static_cast<int>(pid));
        xcb_disconnect(c);
        return 0;
      }
    }
    if (xcb_connection_has_error(c) || waitpid(pid, nullptr, WNOHANG) == pid) break;
    poll(&fd, 1, 100);
  }
  std::fprintf(stderr, "no window titled \"%s\"\n", argv[1]);
  xcb_disconnect(c);
  return 1;
}
