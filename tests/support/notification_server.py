#!/usr/bin/env python3
"""A notification daemon for tests: it owns org.freedesktop.Notifications on the session bus of
DBUS_SESSION_BUS_ADDRESS, answers as the freedesktop interface does and writes one JSON line per call
it received to LOG. With --delay S it answers each Notify only after S seconds, as a daemon that is
stuck would. It writes "ready" to standard output once it owns the name, and stops on SIGTERM."""
import argparse
import json
import signal
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


def plain(value):
    return int(value) if isinstance(value, (dbus.Byte, dbus.Int32, dbus.UInt32, dbus.Boolean)) else str(value)


class Server(dbus.service.Object):
    def __init__(self, bus, log, delay):
        super().__init__(bus, PATH)
        self.log = log
        self.delay = delay
        self.next_id = 0

    def record(self, entry):
        self.log.write(json.dumps(entry, ensure_ascii=False) + "\n")
        self.log.flush()

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body", "icon-static", "persistence"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("zelk-test-notifications", "zelk", "1.0", "1.2")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u",
                         async_callbacks=("reply", "fail"))
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout,
               reply, fail):
        self.next_id += 1
        number = self.next_id
        self.record({"call": "Notify", "id": number, "app_name": str(app_name), "app_icon": str(app_icon),
                     "summary": str(summary), "body": str(body),
                     "hints": {str(k): plain(v) for k, v in hints.items()}})
        if self.delay > 0:
            GLib.timeout_add(int(self.delay * 1000), lambda: (reply(dbus.UInt32(number)), False)[1])
        else:
            reply(dbus.UInt32(number))

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, number):
        self.record({"call": "CloseNotification", "id": int(number)})
        self.NotificationClosed(number, dbus.UInt32(3))

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, number, reason):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("log")
    parser.add_argument("--delay", type=float, default=0)
    args = parser.parse_args()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    if bus.request_name(NAME, dbus.bus.NAME_FLAG_DO_NOT_QUEUE) != dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
        print("the name is taken", file=sys.stderr)
        return 1
    loop = GLib.MainLoop()
    server = Server(bus, open(args.log, "a", encoding="utf-8"), args.delay)  # noqa: F841 (kept exported)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    print("ready", flush=True)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
