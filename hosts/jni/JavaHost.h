#pragma once

#include "Core/Host.h"

#include <jni.h>

namespace tilewander::jni {

/// Calls the Java activity. A method that it lacks, or that throws, leaves no exception pending.
class JavaHost : public Host {
public:
    void setVirtualMachine(JavaVM* machine) { machine_ = machine; }

    void payBySms(const std::string& code) override;
    void agentEvent(const std::string& event, const std::string& label) override;
    bool isMusicOn() override;
    void moreGame() override;
    void finishTheGame() override;

private:
    JavaVM* machine_ = nullptr;
};

} // namespace tilewander::jni
