#pragma once
// Registers the component types of the progression and economy screens by
// their class names.

void RegisterMetaComponents();
