/* A Weston module for the program's Wayland test: it gives the compositor a
 * seat with a keyboard (the headless backend has none) and presses the keys
 * written to a FIFO, one command per line:
 *     key NAME        press and release a key ("3", "q", "escape", ...)
 *     ctrl NAME       the same with Control held
 * The FIFO's path comes from COPPERWHISTLER_KEYS_FIFO. */
#include <errno.h>
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <libweston/libweston.h>
#include <wayland-server.h>

/* Exported by libweston for backends; their header is not installed. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec, const char *seat_name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key,
		enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

struct keys {
	struct weston_seat seat;
	int fd;
	char line[128];
	size_t len;
};

static const struct { const char *name; uint32_t code; } names[] = {
	{"1", KEY_1}, {"2", KEY_2}, {"3", KEY_3}, {"q", KEY_Q}, {"a", KEY_A}, {"n", KEY_N},
	{"tab", KEY_TAB}, {"enter", KEY_ENTER}, {"escape", KEY_ESC}, {"space", KEY_SPACE},
};

static void
key(struct keys *k, uint32_t code, int pressed)
{
	struct timespec now;
	weston_compositor_get_time(&now);
	notify_key(&k->seat, &now, code,
		   pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED,
		   STATE_UPDATE_AUTOMATIC);
}

static void
run(struct keys *k, const char *command)
{
	char verb[16], name[32];
	if (sscanf(command, "%15s %31s", verb, name) != 2)
		return;
	for (size_t i = 0; i < sizeof names / sizeof names[0]; i++) {
		if (strcmp(names[i].name, name) != 0)
			continue;
		const int ctrl = strcmp(verb, "ctrl") == 0;
		if (ctrl)
			key(k, KEY_LEFTCTRL, 1);
		key(k, names[i].code, 1);
		key(k, names[i].code, 0);
		if (ctrl)
			key(k, KEY_LEFTCTRL, 0);
		weston_log("keys: %s %s\n", verb, name);
		return;
	}
	weston_log("keys: unknown key '%s'\n", name);
}

static int
on_input(int fd, uint32_t mask, void *data)
{
	struct keys *k = data;
	char buf[256];
	ssize_t n;
	(void)mask;
	while ((n = read(fd, buf, sizeof buf)) > 0) {
		for (ssize_t i = 0; i < n; i++) {
			if (buf[i] == '\n') {
				k->line[k->len] = '\0';
				run(k, k->line);
				k->len = 0;
			} else if (k->len + 1 < sizeof k->line) {
				k->line[k->len++] = buf[i];
			}
		}
	}
	return 0;
}

WL_EXPORT int
wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
	(void)argc;
	(void)argv;
	const char *path = getenv("COPPERWHISTLER_KEYS_FIFO");
	if (!path) {
		weston_log("keys: COPPERWHISTLER_KEYS_FIFO is not set\n");
		return -1;
	}
	struct keys *k = calloc(1, sizeof *k);
	if (!k)
		return -1;
	/* Read and write: the FIFO stays open between writers. */
	k->fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
	if (k->fd < 0) {
		weston_log("keys: cannot open %s: %s\n", path, strerror(errno));
		free(k);
		return -1;
	}
	weston_seat_init(&k->seat, compositor, "keys");
	if (weston_seat_init_keyboard(&k->seat, NULL) < 0) {
		weston_log("keys: no keyboard\n");
		return -1;
	}
	wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), k->fd, WL_EVENT_READABLE,
			     on_input, k);
	weston_log("keys: reading %s\n", path);
	return 0;
}
