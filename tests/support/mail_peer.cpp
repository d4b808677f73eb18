/*
 * Runs a mail relay as a child process and reads back what it accepted. The constructor makes the
 * certificates, starts the relay on a free port and waits until it accepts connections. The relay
 * leaves JSON files in the out directory of the temporary folder, and mails() passes them through
 * a Python script that decodes the messages and prints one JSON array, which becomes the returned
 * structs.
 */
#include "support/mail_peer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace test_support {

namespace {
bool run(const std::string& command) {
    // The shell's exit status decides: only 0 counts as success. The output is discarded, so a
    // failing command leaves no message.
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// The Python standard library's mail parser reads back what the relay received.
const char* parse_script = R"(
import email, email.policy, json, sys
out = []
for path in sys.argv[1:]:
    r = json.load(open(path))
    m = email.message_from_string(r["content"], policy=email.policy.default)
    out.append({"mail_from": r["mail_from"], "rcpt_tos": r["rcpt_tos"], "login": r["login"] or "",
                "from": str(m["From"] or ""), "to": str(m["To"] or ""), "reply_to": str(m["Reply-To"] or ""),
                "subject": str(m["Subject"] or ""), "body": m.get_content()})
print(json.dumps(out))
)";
}  // namespace

mail_peer::mail_peer(options o) {
    const std::string d = dir_.path();
    std::filesystem::create_directories(d + "/out");
    const std::string ssl = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 ";
    // The steps are chained with && because later ones need the files of earlier ones: signing
    // relay.csr reads the CA's key and certificate and san.ext. The first failure skips the rest.
    // The second CA signs nothing here.
    const bool made =
        run(ssl + "-keyout " + d + "/ca.key -out " + d + "/ca.pem -subj /CN=zelk-test-ca") &&
        run(ssl + "-keyout " + d + "/other_ca.key -out " + d + "/other_ca.pem -subj /CN=zelk-other-ca") &&
        run("openssl req -newkey rsa:2048 -nodes -keyout " + d + "/relay.key -out " + d +
            "/relay.csr -subj /CN=localhost") &&
        (std::ofstream(d + "/san.ext") << "subjectAltName=DNS:localhost,IP:127.0.0.1\n").good() &&
        run("openssl x509 -req -in " + d + "/relay.csr -CA " + d + "/ca.pem -CAkey " + d +
            "/ca.key -CAcreateserial -days 2 -out " + d + "/relay.pem -extfile " + d + "/san.ext");
    // After a failure no process is started, port() stays 0 and up() stays false, so a test has to
    // check up() first.
    if (!made) return;
    port_ = free_loopback_port();
    std::vector<std::string> argv = {"/usr/bin/python3",
                                     ZELK_SOURCE_DIR "/tests/support/smtp_peer.py",
                                     std::to_string(port_),
                                     d + "/relay.pem",
                                     d + "/relay.key",
                                     d + "/out",
                                     user,
                                     password,
                                     "--lifetime",
                                     "120"};
    if (o.refuse) argv.push_back("--refuse");
    // The delay is passed as decimal text, so 0.5 becomes "0.500000"; zero or less leaves the
    // option out.
    if (o.delay > 0) {
        argv.push_back("--delay");
        argv.push_back(std::to_string(o.delay));
    }
    // process_ is declared after dir_ and so destroyed before it: the relay is stopped while its
    // directory object still exists.
    process_ = std::make_unique<peer_process>(argv, d + "/relay.log");
    up_ = wait_for_port(port_, 15);
}

std::vector<received_mail> mail_peer::mails() const {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir_.file("out")))
        if (e.path().extension() == ".json") files.push_back(e.path().string());
    // Directory iteration has no defined order; sorting by path makes the result repeatable.
    std::sort(files.begin(), files.end());
    std::vector<received_mail> out;
    if (files.empty()) return out;
    std::ofstream(dir_.file("parse.py")) << parse_script;
    std::string command = "/usr/bin/python3 " + dir_.file("parse.py");
    for (const std::string& f : files) command += " " + f;
    command += " > " + dir_.file("parsed.json");
    if (std::system(command.c_str()) != 0) return out;
    std::ifstream in(dir_.file("parsed.json"));
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so yields an empty list.
    const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    if (!all.is_array()) return out;
    for (const auto& j : all) {
        received_mail m;
        m.mail_from = j.value("mail_from", "");
        for (const auto& r : j["rcpt_tos"]) m.rcpt_tos.push_back(r.get<std::string>());
        m.from = j.value("from", "");
        m.to = j.value("to", "");
        m.reply_to = j.value("reply_to", "");
        m.subject = j.value("subject", "");
        m.body = j.value("body", "");
        m.login = j.value("login", "");
        out.push_back(std::move(m));
    }
    return out;
}

}  // namespace test_support
