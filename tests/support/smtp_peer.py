#!/usr/bin/python3
"""A real SMTP relay for the mail tests, on 127.0.0.1: STARTTLS with the test's certificate, required
before anything else; sign-in (PLAIN or LOGIN) with one account over TLS. Each accepted mail is written
to OUT_DIR as a JSON file (envelope sender, recipients, the raw message). --refuse answers every mail with
550; --delay makes the relay wait before it answers the mail. Stops by itself after --lifetime seconds.

usage: smtp_peer.py PORT CERT KEY OUT_DIR USER PASSWORD [--refuse] [--delay S] [--lifetime S]
"""
import argparse
import asyncio
import json
import os
import signal
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def main():
    p = argparse.ArgumentParser()
    for name in ("port", "cert", "key", "out", "user", "password"):
        p.add_argument(name)
    p.add_argument("--refuse", action="store_true")
    p.add_argument("--delay", type=float, default=0)
    p.add_argument("--lifetime", type=float, default=120)
    a = p.parse_args()

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(a.cert, a.key)
    counter = {"n": 0}

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            if a.delay:
                await asyncio.sleep(a.delay)
            if a.refuse:
                return "550 refused by the test relay"
            counter["n"] += 1
            record = {
                "mail_from": envelope.mail_from,
                "rcpt_tos": envelope.rcpt_tos,
                "content": envelope.content.decode("utf-8", "replace"),
                "login": session.auth_data.login.decode() if session.authenticated else "",
            }
            path = os.path.join(a.out, "mail_%03d.json" % counter["n"])
            with open(path + ".tmp", "w") as f:
                json.dump(record, f)
            os.rename(path + ".tmp", path)
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == a.user
              and auth_data.password.decode() == a.password)
        return AuthResult(success=ok, auth_data=auth_data if ok else None)

    controller = Controller(Handler(), hostname="127.0.0.1", port=int(a.port), tls_context=context,
                            require_starttls=True, auth_required=True, auth_require_tls=True,
                            authenticator=authenticator, server_hostname="localhost",
                            ready_timeout=10)
    controller.start()
    print("ready", flush=True)
    stop = {"now": False}
    signal.signal(signal.SIGTERM, lambda *_: stop.update(now=True))
    until = time.monotonic() + a.lifetime
    while not stop["now"] and time.monotonic() < until:
        time.sleep(0.05)
    controller.stop()


if __name__ == "__main__":
    sys.exit(main())
