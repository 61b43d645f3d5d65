#pragma once

// Registers the pictures and style sheets of the system settings dialog,
// which the report program's static library carries; safe to call often.
void InitSystemSettingsResources();
