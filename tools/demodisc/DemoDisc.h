#pragma once

#include <string>

// Each writer puts the files of one content area into the disc directory, which
// ends in "/". Texts go in as the disc holds them: Windows-1250 (EncodeText).
void WriteDemoCaption(const std::string& dir);
void WriteDemoBanners(const std::string& dir);
void WriteDemoGroups(const std::string& dir);
void WriteDemoIndex(const std::string& dir);
