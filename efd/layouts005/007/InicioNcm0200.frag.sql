       coalesce(substr(trim(replace(replace(
