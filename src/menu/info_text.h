#pragma once
// Short notices (a shortfall, a mail sent): one at a time, for 2 s; a notice raised while another
// shows is dropped.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ui/text.h"

class Info_text : public engine::component {
  public:
    static constexpr float show_seconds = 2.0f;

    engine::ui::text* info_t = nullptr;

    void on_created() override;

    void Show(const std::string& info);
    void Hiden();

    void NoClistal() { Show("Info.NoCristal"); }
    void NoCoint() { Show("Info.NoCoint"); }
    void NoBubbleGum() { Show("Info.BubbleGum"); }
    void NoPower() { Show("Info.NoPower"); }
    void NoToken() { Show("Info.NoToken"); }
    void NoPass() { Show("Info.NoPass"); }
    void NoBooty() { Show("Info.NoBooty"); }
    void NoName() { Show("Info.Name"); }
    void NoChest() { Show("Info.NoChest"); }
    void Send() { Show("Info.SendMail"); }
    void NoSend() { Show("Info.NoSendMail"); }
    void SendFailed() { Show("Info.SendMailFailed"); }
    void NoConnect() { Show("Info.Connect"); }
};
