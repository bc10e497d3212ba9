// The configuration store lies below the module bus library: it hands the settings it
// received from the server on to the module clients through this hook, which the module
// centre installs. Without a hook (no module centre) the settings stay in the file and no
// module is told of them.
#pragma once

// Called with the modules whose configuration section changed: the V2 card, the HPF
// module and ENERGIE modules 0..2.
using ModuleConfigPush = void (*)(bool mesV2, bool hpf, const bool ener[3]);

void setModuleConfigPush(ModuleConfigPush push);
ModuleConfigPush moduleConfigPush();

// Before the store writes settings that change module sections, so that the push they
// announce is on the flash first: each of those modules that takes pushes has its section
// marked pending ("/home/ORV/modules_pending.conf"), false when a mark could not be written
// (the store then writes nothing). `withdraw` ends the announcements of a write that did not
// go in. A write that went in ends them with the push of its sections (ModuleConfigPush, or
// the caller's own hand-over to the modules).
using ModuleConfigAnnounce = bool (*)(bool mesV2, bool hpf, const bool ener[3]);
using ModuleConfigWithdraw = void (*)(bool mesV2, bool hpf, const bool ener[3]);

void setModuleConfigAnnounce(ModuleConfigAnnounce announce, ModuleConfigWithdraw withdraw);
ModuleConfigAnnounce moduleConfigAnnounce();
ModuleConfigWithdraw moduleConfigWithdraw();
