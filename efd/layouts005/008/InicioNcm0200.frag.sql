       coalesce(nullif(substr(trim(replace(replace(
