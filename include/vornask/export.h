#pragma once

#define VORNASK_EXPORT __attribute__((visibility("default")))
